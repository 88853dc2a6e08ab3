// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test, and what the tests read back from it.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Owns a uniquely named folder under /tmp for as long as the object lives and deletes it with
// everything inside at the end. An empty path means that the folder could not be created, so a
// test checks ok() before building names with the / operator. Copying is ruled out because two
// owners would delete the same folder.
class TTempFolder {
public:
    TTempFolder() {
        char pattern[] = "/tmp/safefile-test-XXXXXX";
        if (mkdtemp(pattern)) path_ = pattern;
    }
    ~TTempFolder() { Remove(path_); }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    // Every entry, hidden ones included, of a folder.
    static std::set<std::string> Entries(const std::string& folder) {
        std::set<std::string> names;
        if (DIR* dir = opendir(folder.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                // Remove() recurses through this list; with "." in it, it would descend into the
                // same folder again and again.
                if (name != "." && name != "..") names.insert(name);
            }
            closedir(dir);
        }
        return names;
    }
    std::set<std::string> Entries() const { return Entries(path_); }

private:
    static void Remove(const std::string& path) {
        if (path.empty()) return;
        struct stat st {};
        // lstat does not follow links, so a symbolic link is itself unlinked and its target stays
        // untouched.
        if (lstat(path.c_str(), &st) != 0) return;
        if (S_ISDIR(st.st_mode)) {
            // A test may have taken away the folder's permissions; without them its entries could
            // be neither listed nor deleted.
            chmod(path.c_str(), 0700);
            for (const std::string& name : Entries(path)) Remove(path + '/' + name);
            rmdir(path.c_str());
        } else {
            unlink(path.c_str());
        }
    }
    std::string path_;
};

// The whole content of a file; "<missing>" when it cannot be read.
inline std::string Content(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<missing>";
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

inline bool Put(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // close comes first so that the descriptor is released even after a short write; an error
    // reported only by close counts as a failure too.
    return close(fd) == 0 && ok;
}
