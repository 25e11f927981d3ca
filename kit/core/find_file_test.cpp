/*
 * Tests the DOS wildcard match by itself, then the directory search on a folder of real files. The
 * search keeps its list between calls: a non-empty mask starts a new one, an empty mask hands out
 * the next name, and an empty result marks the end.
 */
#include "kit/core/find_file.h"
#include "kit/core/test_support.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using FindFile = kit::testing::InTempFolder;

// Only the first call passes the mask; passing it again would restart the list and return the
// first name forever.
std::vector<std::string> all(std::string_view mask, int attributes) {
    std::vector<std::string> names;
    for (std::string name = kit::findFile(mask, attributes); !name.empty();
         name = kit::findFile("", attributes))
        names.push_back(name);
    return names;
}

TEST(Mask, DosWildcardRules) {
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    };
    // A*.* matches A because, for a name without a dot, the mask's .* is dropped and A* is tried.
    // S?NG.* fails on SNG.CAS since the ? uses up the N and the mask's own N then meets G.
    const Case cases[] = {
        {"*.*", "SONG.CAS", true},     {"*.*", "README", true},    {"*.CAS", "song.cas", true},
        {"*.CAS", "SONG.CASX", false}, {"*.CAS", "CAS", false},    {"S?NG.*", "SONG.CAS", true},
        {"S?NG.*", "SNG.CAS", false},  {"?", "A", true},           {"?", "AB", false},
        {"A*B*C", "AXXBYYC", true},    {"A*B*C", "AXXBYY", false}, {"*", "A.B.C", true},
        {"*.", "README", true},        {"*.", "A.TXT", false},     {"SONG", "song", true},
        {"*.*", "..", true},           {"*.CAS", "..", false},     {"A*.*", "A", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::dos::matchesMask(c.mask, c.name), c.matches) << c.mask << " " << c.name;
}

class Listing : public FindFile {
  protected:
    void SetUp() override {
        FindFile::SetUp();
        for (const char* name : {"b.cas", "A.CAS", "c.wav", "README", ".hidden.cas"})
            write(name, {1});
        for (const char* name : {"Music", "bits", ".git"}) std::filesystem::create_directory(name);
    }
};

TEST_F(Listing, FilesInNameOrderIgnoringCase) {
    EXPECT_EQ(all("*.CAS", kit::AttrArchive), (std::vector<std::string>{"A.CAS", "b.cas"}));
    EXPECT_EQ(all("*.*", kit::AttrArchive),
              (std::vector<std::string>{"A.CAS", "b.cas", "c.wav", "README"}));
    EXPECT_EQ(all("*.mid", kit::AttrArchive), std::vector<std::string>{});
}

TEST_F(Listing, DirectoriesWithParentButNotSelf) {
    // Comparing in upper case puts bits before Music; by plain bytes the capital M would come
    // first.
    EXPECT_EQ(all("*.*", kit::AttrDirectory), (std::vector<std::string>{"..", "bits", "Music"}));
    ASSERT_EQ(kit::changeDirectory("\\"), 0);
    const auto atRoot = all("*.*", kit::AttrDirectory);
    // The mask *.* matches .. as well, so only the check for the root keeps it out.
    EXPECT_TRUE(std::find(atRoot.begin(), atRoot.end(), "..") == atRoot.end());
    EXPECT_TRUE(std::find(atRoot.begin(), atRoot.end(), ".") == atRoot.end());
}

TEST_F(Listing, HiddenNamesOnlyWhenAskedFor) {
    // The dot sorts below the letters, so the hidden name leads.
    EXPECT_EQ(all("*.CAS", kit::AttrArchive | kit::AttrHidden),
              (std::vector<std::string>{".hidden.cas", "A.CAS", "b.cas"}));
    const auto folders = all("*.*", kit::AttrDirectory | kit::AttrHidden);
    EXPECT_TRUE(std::find(folders.begin(), folders.end(), ".git") != folders.end());
}

TEST_F(Listing, MaskMayNameAFolder) {
    write("Music/Tune.CAS", {1});
    // The folder part picks where to look and is not in the returned names.
    EXPECT_EQ(all("MUSIC\\*.cas", kit::AttrArchive), std::vector<std::string>{"Tune.CAS"});
    EXPECT_EQ(all("NOWHERE\\*.*", kit::AttrArchive), std::vector<std::string>{});
}

TEST_F(Listing, NewSearchRestartsAndExhaustedSearchStaysEmpty) {
    EXPECT_EQ(kit::findFile("*.CAS", kit::AttrArchive), "A.CAS");
    // The new mask discards b.cas, still waiting from the first search.
    EXPECT_EQ(kit::findFile("*.WAV", kit::AttrArchive), "c.wav");
    EXPECT_EQ(kit::findFile("", kit::AttrArchive), "");
    EXPECT_EQ(kit::findFile("", kit::AttrArchive), "");
    EXPECT_EQ(kit::findFile("readme", kit::AttrArchive),
              "README"); // a plain name is found in any case
}

} // namespace
