#ifndef SCRATCH_FILE_H
#define SCRATCH_FILE_H

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

// Writes text into a file of the test's own temporary folder; returns its name.
inline std::string scratch_file(const std::string& text, const std::string& base = "file.txt")
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = testing::TempDir() + test->test_suite_name() + "." + test->name() + "." + base;
    std::ofstream(name, std::ios::binary) << text;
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
