#include "platform/audio/library_quiet.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace zorvelan {
namespace {

// Raised by a thread against itself: blocking them would turn a crash on
// the audio thread into a silent death, past the crash handler.
constexpr std::array<int, 7> kFaultSignals = {SIGSEGV, SIGBUS,  SIGFPE, SIGILL,
                                              SIGABRT, SIGTRAP, SIGSYS};

void DropLogMessage(void*, int, SDL_LogPriority, const char*) {}

// The sound system's messages (an underrun, a card that went away) are
// printed on standard error unless a handler takes them.
void DropSoundSystemMessage(const char*, int, const char*, int, const char*,
                            ...) {}

}  // namespace

StderrSilenced::StderrSilenced() {
  std::fflush(stderr);
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) {
    return;
  }
  saved_fd_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_fd_ >= 0 && dup2(null_fd, STDERR_FILENO) < 0) {
    close(saved_fd_);
    saved_fd_ = -1;
  }
  close(null_fd);
}

StderrSilenced::~StderrSilenced() {
  if (saved_fd_ < 0) {
    return;
  }
  std::fflush(stderr);
  dup2(saved_fd_, STDERR_FILENO);
  close(saved_fd_);
}

SignalsBlocked::SignalsBlocked() {
  sigset_t blocked;
  sigfillset(&blocked);
  for (const int fault : kFaultSignals) {
    sigdelset(&blocked, fault);
  }
  saved_ = pthread_sigmask(SIG_BLOCK, &blocked, &saved_mask_) == 0;
}

SignalsBlocked::~SignalsBlocked() {
  if (saved_) {
    pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
  }
}

LibraryMessagesDropped::LibraryMessagesDropped(const AudioLibrary& library)
    : library_(library) {
  library_.log_get_output_function(&previous_log_, &previous_log_data_);
  library_.log_set_output_function(DropLogMessage, nullptr);
  if (library_.set_sound_system_message_handler != nullptr) {
    library_.set_sound_system_message_handler(DropSoundSystemMessage);
  }
}

LibraryMessagesDropped::~LibraryMessagesDropped() {
  if (library_.set_sound_system_message_handler != nullptr) {
    // Its default: standard error.
    library_.set_sound_system_message_handler(nullptr);
  }
  library_.log_set_output_function(previous_log_, previous_log_data_);
}

}  // namespace zorvelan
