#ifndef CYCLOR_TEXT_BUFFER_H
#define CYCLOR_TEXT_BUFFER_H

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

// Copies n bytes from `from` to `to`. Most pieces of the ring files are short; they are copied
// without a call, in two moves of a fixed size that may overlap.
inline void copy_piece(char* to, const char* from, std::size_t n)
{
    if (n > 32) {
        std::memcpy(to, from, n);
    } else if (n >= 16) {
        std::memcpy(to, from, 16);
        std::memcpy(to + n - 16, from + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else if (n > 0) {
        to[0] = from[0];
        to[n / 2] = from[n / 2];
        to[n - 1] = from[n - 1];
    }
}

// The pieces of a text, in order.
template <std::size_t N>
using pieces = std::string_view[N];

template <std::size_t N>
std::size_t total_size(const pieces<N>& text)
{
    std::size_t size = 0;
    for (std::string_view piece : text)
        size += piece.size();
    return size;
}

// Copies the pieces one after the other from `to` on; returns the end of the copy.
template <std::size_t N>
char* put_pieces(char* to, const pieces<N>& text)
{
    for (std::string_view piece : text) {
        copy_piece(to, piece.data(), piece.size());
        to += piece.size();
    }
    return to;
}

// A text put together piece by piece; its storage serves the next text after clear(). The pieces
// appended must not lie in the buffer itself, which may move as it grows.
class text_buffer {
public:
    void clear() { size_ = 0; }
    template <std::size_t N>
    void append(const pieces<N>& text)
    {
        const std::size_t size = total_size(text);
        if (size > capacity_ - size_)
            grow(size);
        size_ = static_cast<std::size_t>(put_pieces(data_.get() + size_, text) - data_.get());
    }
    void append(std::string_view piece)
    {
        const std::string_view text[] = {piece};
        append(text);
    }
    text_buffer& operator=(std::string_view text)
    {
        clear();
        append(text);
        return *this;
    }
    text_buffer& operator+=(std::string_view piece)
    {
        append(piece);
        return *this;
    }
    text_buffer& operator+=(char c)
    {
        append(std::string_view(&c, 1));
        return *this;
    }
    std::size_t size() const { return size_; }
    std::string_view view() const { return std::string_view(data_.get(), size_); }
    operator std::string_view() const { return view(); }

private:
    void grow(std::size_t more)
    {
        std::size_t capacity = capacity_ < 64 ? 64 : 2 * capacity_;
        while (capacity - size_ < more)
            capacity *= 2;
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ > 0)
            std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

#endif
