/*
 * Queues keys through queueKeyEvent, takes the events back out of SDL's queue and maps their
 * scancodes to keys again.
 */
#include "kit/sdl/queued_keys.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "kit/sdl/scancode_map.h"

namespace kit::sdl {
namespace {

TEST(QueuedKeys, EveryKeyArrivesAtItsOwnPosition) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Named keys must queue, because the loop over the whole table skips those that return false
    // and would pass if all did.
    for (const char* name : {"Esc", "q", "F12", "KP5", "Home", "RCtrl", "LShift", "Space"})
        EXPECT_TRUE(queueKeyEvent(*kit::input::findKey(name), true)) << name;
    // Empties the queue so that each event taken below is the one just pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (const kit::input::Key& key : kit::input::keyTable()) {
        for (const bool down : {true, false}) {
            if (!queueKeyEvent(key, down)) continue;
            SDL_Event event;
            ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1)
                << key.name;
            EXPECT_EQ(event.type, down ? SDL_KEYDOWN : SDL_KEYUP) << key.name;
            EXPECT_EQ(pcKey(event.key.keysym.scancode), &key) << key.name;
        }
    }
    SDL_Quit();
}

// The test above shows that "q" has a position, so false here comes from the queue.
TEST(QueuedKeys, NothingIsQueuedBeforeSdlStarts) {
    EXPECT_FALSE(queueKeyEvent(*kit::input::findKey("q"), true));
}

} // namespace
} // namespace kit::sdl
