// SPDX-License-Identifier: GPL-3.0-or-later
// The sound libraries' own leaks on their way to failing where there is no
// sound (the sound-server client keeps an output handle of the sound
// system's): not the speaker's, so the leak checker is told to pass them.
// Read by the leak checker at start-up, when the tests run under it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libasound.so\n"
         "leak:libsndio.so\n";
}
