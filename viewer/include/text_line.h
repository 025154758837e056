// A line of text built piece by piece in a caller's buffer.
#ifndef VISTALOOM_TEXT_LINE_H
#define VISTALOOM_TEXT_LINE_H

#include <cstddef>
#include <cstring>

// Appends to a zero-terminated buffer, never past its end: a line that would
// not fit is cut at the buffer's end, as snprintf cuts it.
class text_line {
public:
    text_line(char* buf, size_t size) : buf_(buf), size_(size) { buf_[0] = '\0'; }

    void add(const char* s)
    {
        size_t n = std::strlen(s);
        if (n > size_ - 1 - len_)
            n = size_ - 1 - len_;
        std::memcpy(buf_ + len_, s, n);
        len_ += n;
        buf_[len_] = '\0';
    }

private:
    char* buf_;
    size_t size_;
    size_t len_ = 0;
};

#endif
