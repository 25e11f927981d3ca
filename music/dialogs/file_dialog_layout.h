// Where the file dialog's parts sit on the screen (rows and columns from 1).
#pragma once

namespace music {

constexpr int NameRow = 6;
constexpr int NameColumn = 6; // first character of the file name field
constexpr int NameLastColumn = 38;

constexpr int ListFirstRow = 12; // the eight entry rows of both lists
constexpr int ListLastRow = 19;
constexpr int FilesLeft = 5;
constexpr int FilesTextRight = 18;
constexpr int FilesBarColumn = 19;
constexpr int DirectoriesLeft = 24;
constexpr int DirectoriesTextColumn = 25;
constexpr int DirectoriesTextRight = 38;
constexpr int DirectoriesBarColumn = 39;
constexpr int BarFirstRow = 13; // the thumb's track, between the two arrows
constexpr int BarLastRow = 18;

constexpr int ButtonRow = 21;
constexpr int OkLeft = 13;
constexpr int OkRight = 20;
constexpr int CancelLeft = 23;
constexpr int CancelRight = 32;

} // namespace music
