#include "core/records/record_file_lock.hpp"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace dv {

namespace {

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool is_alnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The data file's name in ".NAME.dvx-tmp-XXXXXX"; empty for any other name.
std::string temporary_files_owner(const std::string& name) {
  const size_t marker = name.size() - kTemporaryMarker.size() - 6;
  if (name.size() < kTemporaryMarker.size() + 8 || name[0] != '.' ||
      name.compare(marker, kTemporaryMarker.size(), kTemporaryMarker) != 0)
    return {};
  for (size_t i = name.size() - 6; i < name.size(); ++i)
    if (!is_alnum(name[i])) return {};
  return name.substr(1, marker - 1);
}

// Whether some writer holds the lock file `lock_name` in the folder; a missing lock file means that
// the name is no data file of ours, which counts as held so that nothing is removed.
bool held_by_a_writer(int folder_fd, const std::string& lock_name) {
  const int fd = ::openat(folder_fd, lock_name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return true;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd); // also ends the lock just taken
  return !free;
}

} // namespace

RecordFileLock::~RecordFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string lock_file_path(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." + path + ".lock"
                                    : path.substr(0, slash + 1) + "." + path.substr(slash + 1) + ".lock";
}

std::string temporary_file_template(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + std::string(kTemporaryMarker) + "XXXXXX";
}

WriteOutcome RecordFileLock::take(const std::string& path, FileSteps& steps) {
  // Whoever may hold the lock can stop every writer: only those who may write the data file.
  struct stat data;
  const bool exists = ::stat(path.c_str(), &data) == 0;
  fd_ = ::open(lock_file_path(path).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
               exists ? (data.st_mode & 0660) : 0660);
  const int lock_error = errno;
  struct stat lock;
  if (fd_ >= 0 && ::fstat(fd_, &lock) == 0 && lock.st_uid == ::geteuid()) {
    // Made by root for a user's file, the lock is the file owner's, who must be able to take it.
    if (exists && (lock.st_uid != data.st_uid || lock.st_gid != data.st_gid))
      (void)!::fchown(fd_, data.st_uid, data.st_gid);
    // A lock file of an earlier version may still let others in.
    if ((lock.st_mode & 0007) != 0) ::fchmod(fd_, lock.st_mode & 07770);
  }
  // In a folder the user may not write in, only appends can succeed: the file itself is locked.
  if (fd_ < 0 && (lock_error == EACCES || lock_error == EROFS)) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0 && errno == ENOENT)
      return {false, "der Ordner ist schreibgeschützt: " + std::string(std::strerror(lock_error))};
  }
  if (fd_ < 0 && lock_error == ENOENT)
    return {false, "der Ordner " + folder_of(path) + " ist nicht vorhanden"};
  if (fd_ < 0) return {false, std::string("Sperre: ") + std::strerror(errno)};
  const auto until = std::chrono::steady_clock::now() + steps.lock_patience();
  while (!steps.try_lock(fd_)) {
    if (errno != EWOULDBLOCK && errno != EINTR)
      return {false, std::string("Sperre: ") + std::strerror(errno)};
    if (std::chrono::steady_clock::now() >= until)
      return {false, "die Datei wird gerade von einem anderen Programm geschrieben"};
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  remove_dead_writers_files(folder_of(path), name_of(path));
  return {};
}

void remove_dead_writers_files(const std::string& folder, const std::string& own_name) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int folder_fd = ::dirfd(dir);
  const time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    const std::string owner = temporary_files_owner(name);
    if (owner.empty()) continue;
    struct stat st;
    // A writer that lives holds its data file's lock while its temporary files exist, so age only
    // spares one that has just taken it.
    if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        now - st.st_mtime < 60)
      continue;
    if (owner == own_name ? ::faccessat(folder_fd, ("." + owner + ".lock").c_str(), F_OK, 0) != 0
                          : held_by_a_writer(folder_fd, "." + owner + ".lock"))
      continue;
    ::unlinkat(folder_fd, name.c_str(), 0);
  }
  ::closedir(dir);
}

} // namespace dv
