// A test's own folder of files under the system's temporary folder, made afresh for
// each test and removed afterwards.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#if defined(_WIN32)
#include <process.h>
#define getpid _getpid
#else
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace hostsim_test {

class TempFolder : public testing::Test {
protected:
    explicit TempFolder(const std::string& name) : name_(name) {}
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / (name_ + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A file's path as the host is given it.
    std::string path(const std::string& relative) const { return root_.generic_string() + "/" + relative; }
    // Writes a file under the folder (its folders too); returns its path.
    std::string write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((root_ / relative).parent_path());
        FILE* f = fopen(path(relative).c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return path(relative);
    }

    std::string name_;
    std::filesystem::path root_;
};

}  // namespace hostsim_test
