#pragma once

// A test hook, inert in normal use: it lets a test that runs the program as a separate process
// do something at one exact moment of a save, such as send a second signal while the settings
// are being written, or keep the settings file open while another instance replaces it.
//
// Only when the environment variable ALKEMO_TEST_HOLD names a folder, and that folder holds a
// file named after the point (the test "arms" the point), does the program stop there: it makes
// the file "<point>.held" in the folder and waits until the test removes "<point>", for at most a
// minute. Without the variable, or with the point not armed, nothing happens.
namespace testhook {

// Alkemo.ini is open for reading at start-up.
inline constexpr const char *kReading = "reading";
// The new settings are written beside Alkemo.ini and are about to take its place; or, where
// the file is written in place, they are written over the old ones and the file is about to be
// cut to their length.
inline constexpr const char *kReplacing = "replacing";
// Windows refused the replacement for the first time (another program has the file open); the
// save tries again when the hold is over.
inline constexpr const char *kRefused = "refused";

void holdAt(const char *point);

} // namespace testhook
