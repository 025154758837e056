#ifndef VISTALOOM_SCRATCH_FILE_H
#define VISTALOOM_SCRATCH_FILE_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// The scratch files written by this process, removed when it ends.
struct scratch_files {
    std::set<std::string> names;
    ~scratch_files()
    {
        for (const std::string& name : names)
            std::remove(name.c_str());
    }
};
inline scratch_files written_scratch_files;

// Writes text into a temporary file named after the test and the process;
// returns its name.
inline std::string scratch_file(const std::string& text, const std::string& base = "file.txt")
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        testing::TempDir() + test->test_suite_name() + "." + test->name() + "." + std::to_string(getpid()) + "." + base;
    std::ofstream(name, std::ios::binary) << text;
    written_scratch_files.names.insert(name);
    return name;
}

inline std::string fixture_text(const std::string& base)
{
    std::ifstream in(std::string(MODELS_FIXTURES) + "/" + base, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string fixture_path(const std::string& base)
{
    return std::string(MODELS_FIXTURES) + "/" + base;
}

#endif
