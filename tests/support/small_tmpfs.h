// SPDX-License-Identifier: GPL-3.0-or-later
// A small memory file system of its own for a test, to see a disk fill up.
// Mounting needs root (or a user namespace that allows it); where that is
// not given, the reason says why and the test skips.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class TSmallTmpfs {
public:
    explicit TSmallTmpfs(std::size_t kibibytes) {
        char pattern[] = "/tmp/small-tmpfs-XXXXXX";
        if (!mkdtemp(pattern)) {
            reason_ = std::string("no folder to mount on: ") + std::strerror(errno);
            return;
        }
        path_ = pattern;
#ifdef __EMSCRIPTEN__
        (void)kibibytes;
        reason_ = "emscripten cannot mount a file system";
        return;
#else
        // A mount namespace of this process's own keeps the mount from
        // everyone else; where there is none, a plain mount will do.
        if (unshare(CLONE_NEWNS) == 0) mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0777";
        if (mount("fplot3d-test", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
            reason_ = std::string("cannot mount a tmpfs (needs root): ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
#endif
    }
    ~TSmallTmpfs() {
#ifndef __EMSCRIPTEN__
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
#endif
        if (!path_.empty()) rmdir(path_.c_str());
    }
    TSmallTmpfs(const TSmallTmpfs&) = delete;
    TSmallTmpfs& operator=(const TSmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& skipReason() const { return reason_; }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    // Fills the free space but for about `keep` bytes with a file of its own.
    bool FillLeaving(std::size_t keep) const {
        const std::string fill = path_ + "/.fill";
        const int fd = open(fill.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        const std::string block(4096, 'f');
        std::size_t written = 0;
        for (ssize_t n; (n = write(fd, block.data(), block.size())) > 0;) written += static_cast<std::size_t>(n);
        close(fd);
        return truncate(fill.c_str(), static_cast<off_t>(written > keep ? written - keep : 0)) == 0;
    }
    void Unfill() const { unlink((path_ + "/.fill").c_str()); }
    // The disk turns read-only, as a write-protected stick is.
    bool MakeReadOnly() const {
#ifdef __EMSCRIPTEN__
        return false;
#else
        return mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
#endif
    }

private:
    std::string path_;
    std::string reason_;
    bool mounted_ = false;
};
