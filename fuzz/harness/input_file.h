#ifndef FUZZ_INPUT_FILE_H
#define FUZZ_INPUT_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzz input as a file that a reader opens by name: an anonymous
// in-memory file, reached through /proc/self/fd, rewritten for every input.
class input_file {
public:
    explicit input_file(const char* label);
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;

    // Replaces the file's content with the input and returns its name.
    const std::string& hold(const std::uint8_t* data, std::size_t size);
    const std::string& name() const { return name_; }

private:
    int fd_;
    std::string name_;
};

#endif
