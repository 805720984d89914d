#pragma once
// A second process that holds an advisory lock on a file, as another program would, for the
// core tests and the window tests alike.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::test {

// The two kinds of advisory lock another program may hold: flock() and POSIX record locks.
inline bool TakeFlock(int fd, int operation) {
    return ::flock(fd, operation) == 0;
}

inline bool TakeRecordLock(int fd, int operation) {
    struct flock record {};
    record.l_type = static_cast<short>(operation == LOCK_EX ? F_WRLCK : F_RDLCK);
    record.l_whence = SEEK_SET;
    return ::fcntl(fd, F_SETLK, &record) == 0;
}

// Opens `path` in a child process, takes the lock there and keeps it until destroyed. The child
// only opens, locks and waits, all of it safe to do in a child of a threaded program.
class HeldLock {
  public:
    HeldLock(const char* path, int operation, bool (*take)(int, int)) {
        int ready[2];
        if (::pipe(ready) != 0) {
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(path, O_RDWR);
            const char answer = fd >= 0 && take(fd, operation) ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            for (;;) {
                ::pause();
            }
        }
        ::close(ready[1]);
        char answer = 'n';
        locked_ = pid_ > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // True once the child holds the lock.
    bool locked() const { return locked_; }

  private:
    pid_t pid_ = -1;
    bool locked_ = false;
};

}  // namespace quorvane::test
