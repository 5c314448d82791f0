/*
 * Starts the opener program for each allowed address and tracks its process id until the child has
 * been reaped.
 */
#include "platform/device/UrlOpenerDesktop.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {

UrlOpenerDesktop::~UrlOpenerDesktop() { ReapFinished(); }

bool UrlOpenerDesktop::OpenURL(const std::string& url) {
  ReapFinished();
  if (!IsAllowed(url)) {
    engine::Log::Warning("UrlOpener :: refused to open \"{0}\"", url);
    return false;
  }
  // The address is one argument of the program, never part of a command line.
  std::string program = program_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // Returns the error number itself instead of setting errno, hence strerror(rc). Zero means only
  // that the program started; its exit status is not looked at.
  const int rc = posix_spawnp(&pid, program_.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    engine::Log::Warning("UrlOpener :: could not start {0}: {1}", program_, std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void UrlOpenerDesktop::ReapFinished() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 for a child still running, which stays listed. ECHILD means there is nothing
    // left to wait for, so that id is dropped too.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

void UrlOpenerDesktop::WaitForChildren() {
  for (pid_t pid : children_) {
    int status = 0;
    // A signal can interrupt the wait, so EINTR retries; any other error ends it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

}  // namespace platform
