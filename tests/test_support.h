#pragma once
// Helpers shared by the core tests: scratch folders, whole-file reads, a second process that
// holds a lock on a file, and the check that a statement throws a given error with given text.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lock_holder.h"

namespace quorvane::test {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string DataFile(const std::string& name) {
    return std::string(QUORVANE_TEST_DATA) + "/" + name;
}

// A fresh folder under the system's temp folder, removed with everything in it.
class ScratchDir {
  public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        path_ = pattern;
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Another process that holds an advisory lock (flock by default) on a file until destroyed.
class LockHolder : public HeldLock {
  public:
    LockHolder(const std::string& path, int operation, bool (*take)(int, int) = &TakeFlock)
        : HeldLock(path.c_str(), operation, take) {
        if (!locked()) {
            throw std::runtime_error("the lock holder could not lock " + path);
        }
    }
};

// Whether `statement` throws E with exactly `text` as its what(); if not, the message says
// what it did instead.
template <typename E, typename Statement>
::testing::AssertionResult ThrowsWithText(Statement statement, std::string_view shown,
                                          std::string_view type, const std::string& text) {
    try {
        statement();
    } catch (const E& e) {
        if (e.what() == text) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << shown << " throws " << type << " with the text\n  "
                                             << e.what() << "\ninstead of\n  " << text;
    } catch (...) {
        return ::testing::AssertionFailure() << shown << " throws something other than " << type;
    }
    return ::testing::AssertionFailure() << shown << " throws nothing; expected " << type;
}

}  // namespace quorvane::test

// Expects `statement` to throw `Type` whose what() is exactly `text`. A macro, so that it can take
// a statement and a failure names the caller's line; it reports as EXPECT_EQ does, and more can
// be streamed in.
#define EXPECT_THROW_MSG(statement, Type, text)                                                  \
    if (const ::testing::AssertionResult quorvane_thrown =                                       \
            ::quorvane::test::ThrowsWithText<Type>([&] { statement; }, #statement, #Type, text); \
        quorvane_thrown) {                                                                       \
    } else                                                                                       \
        GTEST_NONFATAL_FAILURE_(quorvane_thrown.message())
