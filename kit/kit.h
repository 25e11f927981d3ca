// The game kit: everything the two editors ask of the platform.
// Program code includes this header only; it never sees SDL or the backends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// ---- Status and set-up -------------------------------------------------------------------

// Every kit call that can fail records its status; errorText() gives the last one as text.
enum class Status : int {
    Ok = 0,
    NoEmmDriver,      // "No EMM driver detected"
    NotEnoughEms,     // "Not enough free EMS memory"
    NotEnoughMemory,  // "Not enough memory"
    UnableToOpenFile, // "Unable to open file"
    BadFileFormat,    // "Unknown or bad file format"
    SoundTooLarge,    // "Sound exceed 64k size limit"
    FileReadError,    // "General file reading error"
    FileWriteError,   // "General file writing error"
    BlasterNotSet,    // "BLASTER variable not set"
    DspResetFailed,   // "Failed to reset sound card DSP"
    DmaNotSupported,  // "DMA channel not supported"
    OldSoundCard,     // "Old sound card not supported"
    NoAudioDevice,    // "No audio output device could be opened"
    NoDisplay,        // "No display could be opened"
    BadLayer,         // "Invalid layer"
    BadSoundSlot,     // "Invalid sound slot"
};

const char* statusText(Status status);
Status lastStatus();
const char* errorText(); // text of lastStatus(); "Operation successful" when nothing failed
void setStatus(Status status);

// Called at every start, by init and by the tools' command-line start: a write past a
// file-size limit (ulimit -f) then fails as any other failed write, with its message, instead
// of ending the process and losing the work.
void ignoreFileSizeSignal();

// Layers 1..layers are cleared 64000-byte pages; `soundSlots` slots hold silence (128).
// Returns 0 or the failing Status as an int.
int init(int layers, int soundSlots, int extraMemory);
void close(); // back to text mode; releases layers, sounds and the audio device
bool isOpen();
// The one way both programs end: closes the kit (a capture in progress is completed), then
// prints `message` and a line break on stdout unless it is empty, and exits with `exitCode`.
[[noreturn]] void endProcess(std::string_view message, int exitCode);

// ---- Layers ----------------------------------------------------------------------------

constexpr int ScreenWidth = 320;
constexpr int ScreenHeight = 200;
constexpr int LayerSize = ScreenWidth * ScreenHeight;
constexpr int Screen = 0;         // layer 0: what the display shows in graphics mode
constexpr int BaseLayer = 0x8000; // base layers are 0x8000 + k, k = 0..9

int allocBaseLayer(int id); // returns 0 when done
int layerCount();
uint8_t* mapLayer(int layer); // the layer's 64000 bytes (byte x + 320y); nullptr if invalid
void copyLayer(int source, int destination);
void clearLayer(int layer);

// One pass of a program: waits for the start of the next vertical retrace (1/70 s).
void waitRetrace(int count = 1);
// Passes completed since init (the number of retraces waited for).
uint64_t passCount();

// ---- Drawing (layer first, then coordinates, colour last) -----------------------------

void setClipBox(int x1, int y1, int x2, int y2);                       // default: the whole screen
void setByte(int layer, int x, int y, int colour);                     // clipped
int getByte(int layer, int x, int y);                                  // 0 outside the layer
void line(int layer, int x1, int y1, int x2, int y2, int colour);      // clipped
void box(int layer, int x1, int y1, int x2, int y2, int colour);       // not clipped
void filledBox(int layer, int x1, int y1, int x2, int y2, int colour); // not clipped
void ellipse(int layer, int cx, int cy, int rx, int ry, int colour);
void floodFill(int layer, int x, int y, int colour); // 4-connected
void scrollLayer(int layer, int dx, int dy);         // moves all bytes by dx + 320 dy
void scrollArea(int layer, int x1, int y1, int x2, int y2,
                int direction); // 0 up 1 down 2 left 3 right

// ---- Blocks ----------------------------------------------------------------------------
// Block buffer: word width * 8, word height, then the rows of pixels.

int blockSize(int width, int height); // bytes a block buffer needs
void getBlock(int layer, int x1, int y1, int x2, int y2, uint8_t* buffer);
void setTransparent();                                        // put skips colour 0 (default)
void setSolid();                                              // put draws colour 0
void put(int layer, int x, int y, const uint8_t* buffer);     // clipped
void fastPut(int layer, int x, int y, const uint8_t* buffer); // opaque, no clipping
void scaledPut(int layer, int x, int y, const uint8_t* buffer, int width, int height);
void copyArea(int source, int x1, int y1, int x2, int y2, int destination, int x, int y);

// Blend maps: map[foreground][background] -> result, for foregrounds first..last.
void createBlendMap(int map, int first, int last);
void setBlendEntry(int map, int foreground, int background, int result);
void blendedPut(int layer, int x, int y, const uint8_t* buffer, int map);

// ---- Kit font (SMALL.FNT form) ---------------------------------------------------------

constexpr int CentreX = -32768;
int loadFont(std::string_view file); // 0 when done
void print(int layer, std::string_view text, int x, int y, int colour);
int textWidth(std::string_view text);

// ---- Palette (VGA DAC), components 0..63 -----------------------------------------------

void setPalette(const uint8_t* rgb, int first, int count);
void getPalette(uint8_t* rgb, int first, int count);

// ---- Video mode and text pages ---------------------------------------------------------

enum class VideoMode { Text, Graphics };
void setVideoMode(VideoMode mode); // init leaves text mode; level editor switches to graphics
VideoMode videoMode();

constexpr int TextColumns = 80;
constexpr int TextRows = 25;
constexpr int TextPages = 3;
struct Cell {
    uint8_t character;
    uint8_t attribute; // foreground | background << 4, blinking off
};
Cell* textPage(int page);                       // TextColumns * TextRows cells, row-major
void copyTextPage(int source, int destination); // all cells; pages out of range: nothing
void showTextPage(int page);
int shownTextPage();
void setTextCursor(int row, int column, bool visible); // 1-based

// ---- Keyboard --------------------------------------------------------------------------

// One key from the buffer without waiting: "" none, one character, or "\0" + scan code.
std::string readKey();
bool keyWaiting();
// BIOS keyboard flag bytes: 0x0417 (bit 0 right shift, 1 left shift, 2 ctrl, 3 alt,
// 7 insert lock), 0x0418 (bit 0 left ctrl, 1 left alt), 0x0496 (bit 2 right ctrl, 3 right alt).
uint8_t biosFlags417();
uint8_t biosFlags418();
uint8_t biosFlags496();
// Bits 0..3 of biosFlags417() as they stood when the key readKey() last returned went down:
// the key's own Shift, Ctrl and Alt, whatever is held by the time it is read. 0 after "".
uint8_t keyFlags417();
void setInsertLock(bool on);
// Last byte the keyboard controller delivered (PC set 1; a release is code + 128).
uint8_t lastScanCode();

// ---- Mouse -----------------------------------------------------------------------------

bool mouseDetected();
int mouseX(); // 0..319
int mouseY(); // 0..199
bool mouseLeft();
bool mouseRight();
// The next notch of the mouse wheel: 1 turned up (away from the user), -1 down, 0 none.
// Notches wait in a short queue (kit/input/wheel.h), one handed out per call; those the
// program leaves unread for a while lapse.
int readWheel();

// ---- Desktop window --------------------------------------------------------------------

// The window's title and icon (size x size pixels, 0xAARRGGBB, row-major); a run without a
// window keeps them unused. The title may change at any time, e.g. with the open file's name.
void setWindowTitle(std::string_view title);
// The title of a program with a document open: "Program - Document", and " *" after it while
// the document has changes that are not saved.
std::string documentTitle(std::string_view program, std::string_view document, bool modified);
void setWindowIcon(const uint32_t* argb, int size);
// A program's name and icon at start-up: the title, and the icon `drawIcon` paints at the size
// the window shows.
void showProgramIdentity(std::string_view title, void (*drawIcon)(uint32_t* argb, int size));
// True once for each click on the window's close button since the last call (clicks between
// two calls count once). The kit never ends a program for it: each program answers as it
// would its own Exit (its save question).
bool closeRequested();

// ---- Time ------------------------------------------------------------------------------

// Seconds since midnight; the headless backend derives it from the pass count.
double timeOfDay();

// ---- Sound -----------------------------------------------------------------------------

constexpr int MixRate = 22050;
constexpr int Voices = 32;
constexpr int SamplesPerPass = MixRate / 70; // 315

// port/irq/dma of -1 come from the BLASTER variable (letters A, I, D). Returns 0 when done.
int installSound(bool volumeTable, int voices, int rate, int port, int irq, int dma);
bool soundInstalled();
struct SoundSettings {
    int port = 0;
    int irq = 0;
    int dma = 0;
};
SoundSettings installedSoundSettings();
int loadWav(int slot, std::string_view file); // 0 when done
// 0 when the file is a WAV that loadWav would take; no slot is touched.
int checkWav(std::string_view file);
int loadRaw(int slot, std::string_view file, long offset, long length); // 0 when done
void playSound(int slot, int voice, int frequency, int loop);           // voice 1..32, slot 1..N
bool voicePlaying(int voice);
void stopVoice(int voice);
void setVoiceVolume(int voice, int volume); // 0..63
void setVoiceFrequency(int voice, int frequency);

// Writes everything the mixer renders from now until stopCapture() to the WAV at `hostPath`
// (16-bit mono, MixRate), replacing a capture in progress. Returns 0 or FileWriteError.
int startCapture(const std::string& hostPath);
int stopCapture(); // completes the file; 0 or FileWriteError

// For tools and tests that render sound into files: opens the kit with no window and no
// audio device, with its text pages and its sound installed (volume table, all voices,
// MixRate; no card and no BLASTER are consulted). Each waitRetrace then mixes its pass at
// once. Returns 0 or the failing Status as an int.
int initOffline(int layers, int soundSlots);

// ---- Disk (DOS names resolved case-insensitively) ---------------------------------------

constexpr int AttrReadOnly = 1;
constexpr int AttrHidden = 2;
constexpr int AttrSystem = 4;
constexpr int AttrDirectory = 16;
constexpr int AttrArchive = 32;
// First match of mask ("*.CAS", "*.*") with the attributes; an empty mask gives the next
// match of the last search; "" when there is none.
std::string findFile(std::string_view mask, int attributes);
char currentDrive(); // 'C'
int driveCount();
int selectDrive(int drive);                 // 1 = A; 0 when done
std::string currentPath();                  // without drive, e.g. "\MUSIC"
int changeDirectory(std::string_view path); // 0 when done
// Host path of a DOS path ("MAPS\A0.MAP"), components matched case-insensitively; a missing
// last component keeps its name as given.
std::string hostPath(std::string_view dosPath);
bool fileExists(std::string_view dosPath);
// Reads a file (DOS path) into `bytes`: all of it when it holds at most `limit` bytes, else
// only its first limit + 1 bytes, so the caller sees that it is longer without the rest being
// read. Memory stays within limit + 1 bytes whatever the file, and nothing waits: only a
// regular file is opened, and a missing name, a folder, a FIFO or a device all give
// UnableToOpenFile. A read that fails part way gives FileReadError. `bytes` is empty on a
// failure. Returns 0 or the status, which is also recorded.
int readFile(std::string_view dosPath, size_t limit, std::vector<uint8_t>& bytes);
// While an overlay is set, a readFile of one of its DOS paths (compared without regard to
// case) gets the overlay's bytes instead of the disk's: the saved state of unsaved work is
// loaded through the program's own loaders this way.
struct OverlayFile {
    std::string name;
    std::vector<uint8_t> bytes;
};
void setReadOverlay(std::vector<OverlayFile> files);
void clearReadOverlay();
// The same for a path of the host (a tool's argument, a script, the port's settings file),
// taken as it is.
int readHostFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);
// Writes a whole file (DOS path) through a new file in the same folder that is then renamed
// over the old one, so a write that cannot be completed (read-only file, missing folder, full
// disk) leaves the old file exactly as it was. The old file's permissions are kept. With
// keepTail, the old file's bytes past the new length stay behind the new bytes, as when a file
// is overwritten from offset 0 without being shortened; the old file is read as readFile reads,
// and one over 64 MB is refused. Returns 0 or FileWriteError.
int writeFile(std::string_view dosPath, const uint8_t* bytes, size_t size, bool keepTail = false);
// The same for a path of the host, taken as it is (a tool's output).
int writeHostFile(const std::string& path, const uint8_t* bytes, size_t size);

// Several whole files (DOS paths) replaced as one set: either every file is new or every file
// is as it was, also when the process is killed at any moment or one step fails. Each file is
// written as writeFile writes it (a temporary beside it, the old mode kept). The set is
// recorded in a small intent file in the current folder while it is written; a kill leaves
// the intent, and finishFileSets settles it. Returns 0 or FileWriteError, with `failed` set
// to the index of the file that could not be written (0 when the intent itself could not be).
struct FileSetFile {
    std::string_view file;
    std::span<const uint8_t> bytes;
};
int writeFileSet(std::span<const FileSetFile> files, size_t* failed);
// Settles the sets that writers no longer running left in the current folder: a set whose
// files were all complete is finished (every file new), any other is undone (every file old),
// and no temporary stays. Call it before reading or writing files that sets are written to.
// Returns 0 or FileWriteError, with `failedFile` set to the host path of a file that could
// not be put in place (its intent then stays for the next call).
int finishFileSets(std::string* failedFile);

// ---- Images ----------------------------------------------------------------------------

// Draws the picture at (x, y) of the layer; palette gets 768 bytes (0..63) when the file has
// one. Returns 0 when done.
int loadImage(int layer, int x, int y, std::string_view file, uint8_t* palette, int* width,
              int* height);
// Copies the layer to the screen and writes the 64007-byte screen dump. Writes to a temporary
// file first, so a failed write leaves the old file as it was. Returns 0 when done.
int dumpLayer(int layer, std::string_view file);
// The bytes dumpLayer writes for the layer, the screen left as it is; empty for no layer.
std::vector<uint8_t> layerDumpBytes(int layer);
// Several dumps written as one file set (writeFileSet): every file new or every file as it
// was. Each layer goes through the screen in turn, as with dumpLayer. Returns 0 when done,
// else the status, with `failed` set to the index of the dump that could not be written.
struct LayerDump {
    int layer;
    std::string_view file;
};
int dumpLayers(std::span<const LayerDump> dumps, size_t* failed);

} // namespace kit
