// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the audio libraries from disturbing the program's terminal. The
// screen is the terminal itself, so nothing they say may reach standard
// error; and the threads they start must leave the program's signals
// (interrupt, hang-up, a resize) to the program's own thread, which waits
// for them.
#pragma once

#include <signal.h>

#include "platform/audio/audio_library.hpp"

namespace zorvelan {

// While it lives, standard error goes nowhere: for the calls that open and
// close the device, where the sound libraries report a machine without
// sound on standard error.
class StderrSilenced {
 public:
  StderrSilenced();
  ~StderrSilenced();
  StderrSilenced(const StderrSilenced&) = delete;
  StderrSilenced& operator=(const StderrSilenced&) = delete;

 private:
  int saved_fd_ = -1;
};

// While it lives, the calling thread, and every thread it starts, blocks the
// signals that the process receives from outside. The faults a thread
// raises itself (a bad access, abort) stay open, so that a crash on the
// audio thread still reaches the program's crash handler.
class SignalsBlocked {
 public:
  SignalsBlocked();
  ~SignalsBlocked();
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t saved_mask_{};
  bool saved_ = false;
};

// While it lives, the messages that the audio libraries log at any time
// (the audio library's own log, and the sound system's messages about lost
// devices and late buffers) are dropped.
class LibraryMessagesDropped {
 public:
  explicit LibraryMessagesDropped(const AudioLibrary& library);
  ~LibraryMessagesDropped();
  LibraryMessagesDropped(const LibraryMessagesDropped&) = delete;
  LibraryMessagesDropped& operator=(const LibraryMessagesDropped&) = delete;

 private:
  const AudioLibrary& library_;
  SDL_LogOutputFunction previous_log_ = nullptr;
  void* previous_log_data_ = nullptr;
};

}  // namespace zorvelan
