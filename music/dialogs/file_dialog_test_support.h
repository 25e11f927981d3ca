// Test fixture of the file dialog and the prompts: the kit open with the editor's layers and
// sound slots, an editor, and a scratch folder as the current directory.
#pragma once

#include "kit/core/scratch_folder.h"

#include <gtest/gtest.h>

#include <optional>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/sound/audio_output.h"
#include "music/dialogs/file_dialog.h"
#include "music/dialogs/file_dialog_items.h"
#include "music/dialogs/prompts.h"
#include "music/state/editor.h"
#include "music/state/test_screen.h"
#include "music/store/cas_file.h"
#include "music/store/store_test_support.h"

namespace music::testing {

class DialogFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        scratch.emplace("dialog_test_files");
        home = scratch->home;
        folder = scratch->path;
        kit::backend::addSubsystem(kit::sound::soundSubsystem());
        ASSERT_EQ(kit::init(23, 17, 0), 0);
        ASSERT_EQ(kit::installSound(true, kit::Voices, kit::MixRate, 0x220, 5, 1), 0);
        editor->shell.startupDirectory = dosFolder();
        write("BLANK", std::vector<uint8_t>(321, 128));
    }
    void TearDown() override {
        kit::close();
        scratch.reset();
    }

    // The scratch folder in the shell's DOS form: "C:\...\".
    std::string dosFolder() const {
        std::string path = "C:" + folder.string() + "\\";
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

    static void write(const std::string& path, const std::vector<uint8_t>& bytes) {
        kit::testing::writeBytes(path, bytes);
    }
    static std::vector<uint8_t> read(const std::string& path) {
        return kit::testing::readBytes(path);
    }

    // The file dialog and the questions by state, as the editor's table runs them; other
    // states (the messages a dialog opens) stay open untouched.
    struct Routines {
        void (*handler)(Editor&);
        void (*painter)(Editor&);
    };
    static Routines routinesOf(int state) {
        switch (state) {
        case SaveQuestion:
        case OverwriteQuestion:
        case PlayTestQuestion:
            return {promptHandler, promptPainter};
        case OpenCasDialog:
        case SaveCasAsDialog:
        case LoadWavDialog:
            return {fileDialogHandler, fileDialogPainter};
        default:
            return {nullptr, nullptr};
        }
    }

    // One pass of the open dialog as the main loop runs it: the handler, then the painter of
    // whatever state is open afterwards. Input states step like the input poll's.
    void pass(const std::string& key = "") {
        editor->input.key = key;
        const Routines routines = routinesOf(editor->shell.dialogState);
        if (!routines.handler) return;
        routines.handler(*editor);
        if (carryOut) carryOut(*editor);
        const int now = editor->shell.dialogState;
        if (now != MainScreenState && routinesOf(now).painter) routinesOf(now).painter(*editor);
    }
    void mouse(int row, int column, int button) {
        editor->input.mouseRow = row;
        editor->input.mouseColumn = column;
        editor->input.mouseButton = button;
    }
    // Press on one pass, release on the next, over the same cell.
    void click(int row, int column) {
        mouse(row, column, 1);
        pass();
        mouse(row, column, -1);
        pass();
        mouse(row, column, 0);
    }
    void open(int state) {
        editor->shell.dialogState = state;
        pass();
    }

    void focus(int item) { editor->dialog.file.focus = int16_t(item); }
    // The file name field up to its first blank.
    std::string field() const { return text(FileNameText).substr(0, text(FileNameText).find(' ')); }
    const FileDialogFields& fields() const { return editor->dialog.file; }
    const std::string& text(int index) const { return editor->dialog.dialogTexts[size_t(index)]; }

    std::unique_ptr<Editor> editor = makeEditor();
    // What the shell does with a dialog's request after its handler; the dialogs' own tests
    // leave the request in the state for them to check.
    void (*carryOut)(Editor&) = nullptr;
    std::optional<kit::testing::ScratchFolder> scratch;
    std::filesystem::path home, folder;
};

// The bytes of a CAS file with no events and the given description.
inline std::vector<uint8_t> casFile(const std::string& description) {
    // Sized first and then filled: growing a vector from the 8-byte magic makes g++ 12 -O3
    // report a false array-bounds overflow.
    std::vector<uint8_t> bytes(CasHeaderSize, 0);
    std::copy_n(CasMagic, CasMagicSize, bytes.begin());
    std::fill(bytes.begin() + CasMagicSize, bytes.begin() + CasTickSignatureOffset, ' ');
    std::copy_n(description.begin(), std::min<size_t>(description.size(), CasDescriptionSize),
                bytes.begin() + CasDescriptionOffset);
    bytes[CasTickSignatureOffset] = 255;
    return bytes;
}

} // namespace music::testing
