/*
 * Ties the working folder, the level code's fatal handler and the kit to the life of one
 * GameSession: startGameSession sets them up and the destructor undoes them. The kept message is
 * one string for the whole process, so starting another session clears it.
 */
#include "tools/level_session/game_session.h"

#include <system_error>

#include "kit/kit.h"
#include "level/controls/drawing.h"
#include "level/data/level_data.h"

namespace tools {

namespace {

std::string fatalMessage;

void keepFatalMessage(std::string_view message) {
    fatalMessage = message;
}

} // namespace

GameSession::~GameSession() {
    if (kit::isOpen()) kit::close();
    level::setFatalHandler(handler);
    std::error_code ignored;
    // The error_code overload reports a vanished folder without throwing out of the destructor.
    if (!previous.empty()) std::filesystem::current_path(previous, ignored);
}

std::string startGameSession(GameSession& session, const std::string& gameDirectory) {
    std::error_code error;
    session.previous = std::filesystem::current_path(error);
    std::filesystem::current_path(gameDirectory, error);
    if (error) return "cannot enter " + gameDirectory + ": " + error.message();
    fatalMessage.clear();
    session.handler = level::setFatalHandler(keepFatalMessage);
    if (kit::init(level::EditorLayers, 0, 0) != 0 || kit::allocBaseLayer(level::FrameLayer) != 0)
        return kit::errorText();
    return "";
}

const std::string& gameSessionMessage() {
    return fatalMessage;
}

} // namespace tools
