#include "level/shell/recovery.h"

#include <cstdio>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "kit/recovery/recovery_keeper.h"
#include "level/controls/drawing.h"
#include "level/controls/editor.h"
#include "level/controls/panel_drawing.h"
#include "level/data/level_loading.h"
#include "level/data/level_saving.h"

namespace level {

namespace {

// The lines in a panel in the middle of the field, over what the screen shows; the key of
// the pass, or "\r" for a click.
std::string showPanel(const Editor& editor, const std::vector<std::string>& lines) {
    kit::copyLayer(kit::Screen, FrameLayer);
    const int top = 100 - 6 * static_cast<int>(lines.size()) - 4;
    const int bottom = 100 + 6 * static_cast<int>(lines.size()) + 4;
    kit::filledBox(FrameLayer, 20, top, 299, bottom, 0);
    drawPanelFrame(20, top, 299, bottom);
    for (size_t i = 0; i < lines.size(); ++i)
        shadowText(lines[i], kit::CentreX, top + 6 + 12 * static_cast<int>(i), 55, 50);
    kit::setPalette(editor.data.workPalette.data(), 0, PaletteColours);
    kit::copyLayer(FrameLayer, kit::Screen);
    kit::waitRetrace();
    return kit::readKey();
}

// Y or Enter: true; N or Esc: false. Nothing else answers.
bool askToRestore(const Editor& editor, const std::string& time) {
    const std::vector<uint8_t> before(kit::mapLayer(kit::Screen),
                                      kit::mapLayer(kit::Screen) + kit::LayerSize);
    const std::vector<std::string> lines{"Unsaved work from " + time + " was found.",
                                         "Restore it? (Y/N)"};
    for (;;) {
        const std::string key = showPanel(editor, lines);
        const bool yes = key == "Y" || key == "y" || key == "\r";
        const bool no = key == "N" || key == "n" || key == "\x1b";
        if (yes || no) {
            std::copy(before.begin(), before.end(), kit::mapLayer(kit::Screen));
            return yes;
        }
    }
}

// The message in a panel until a key or a click, and on standard error.
void tell(const Editor& editor, const std::string& message) {
    std::fprintf(stderr, "zoneedit: %s\n", message.c_str());
    const std::vector<uint8_t> before(kit::mapLayer(kit::Screen),
                                      kit::mapLayer(kit::Screen) + kit::LayerSize);
    // The message broken into lines that fit the panel.
    std::vector<std::string> lines{""};
    size_t start = 0;
    while (start < message.size()) {
        size_t end = message.find(' ', start);
        if (end == std::string::npos) end = message.size();
        const std::string word = message.substr(start, end - start);
        const std::string longer = lines.back().empty() ? word : lines.back() + " " + word;
        if (kit::textWidth(longer) > 260 && !lines.back().empty())
            lines.push_back(word);
        else
            lines.back() = longer;
        start = end + 1;
    }
    while (showPanel(editor, lines).empty() && !kit::mouseLeft()) {
    }
    std::copy(before.begin(), before.end(), kit::mapLayer(kit::Screen));
}

} // namespace

void startRecovery() {
    kit::recovery::startProcessKeeper("zoneedit");
}

bool offerRecovery(Editor& editor) {
    kit::recovery::RecoveryCopy copy;
    std::string message;
    switch (kit::recovery::findCopy(kit::recovery::processKeeper(), copy, message)) {
    case kit::recovery::Found::Nothing:
        return true;
    case kit::recovery::Found::SetAside:
        tell(editor, message);
        return true;
    case kit::recovery::Found::Copy:
        break;
    }
    if (!askToRestore(editor, kit::recovery::copyTime(copy.time))) {
        kit::recovery::removeCopy(kit::recovery::processKeeper());
        return true;
    }
    // The copy is loaded by the editor's own loaders, as the files it would have saved.
    std::vector<kit::OverlayFile> files;
    for (kit::recovery::CopiedFile& file : copy.files)
        files.push_back({file.name, std::move(file.bytes)});
    kit::setReadOverlay(std::move(files));
    const bool loaded = loadStartupData(editor.data);
    kit::clearReadOverlay();
    if (!loaded) return false;
    editor.data.unsavedChanges = true;
    editor.data.planesUnsaved = true; // the planes in memory hold what the files do not
    kit::recovery::restoredCopy(kit::recovery::processKeeper());
    return true;
}

std::vector<kit::recovery::CopiedFile> recoveryFiles(const Editor& editor) {
    std::vector<kit::recovery::CopiedFile> files;
    for (kit::OverlayFile& file : levelFileBytes(editor.data))
        files.push_back({std::move(file.name), std::move(file.bytes)});
    return files;
}

void keepRecoveryCopy(Editor& editor) {
    kit::recovery::keepCopy(kit::recovery::processKeeper(), editor.data.unsavedChanges,
                            [&editor] { return recoveryFiles(editor); });
}

void showStartNotice(const Editor& editor, const std::string& message) {
    tell(editor, message);
}

void leaveRecovery() {
    kit::recovery::removeCopy(kit::recovery::processKeeper());
}

} // namespace level
