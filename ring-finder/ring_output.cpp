#include "ring_output.h"

#include "program_stops.h"
#include "unfinished_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

ring_stream arq_out_1;
ring_stream arq_out_2;
ring_stream arq_out_3;

namespace {

// Pieces of 256 KiB: large enough for few writes, small enough to stay in cache until written.
constexpr std::size_t ring_buffer_size = 1 << 18;
constexpr std::size_t first_buffer_size = 1 << 12;

ring_stream* const ring_streams[] = {&arq_out_1, &arq_out_2, &arq_out_3};

void write_all(const ring_stream& out, std::string_view text)
{
    if (text.empty())
        return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out.file) != text.size())
        stop_on_write_failure(out, errno);
}

}  // namespace

bool ring_stream::open(const std::string& file_name)
{
    // Held before it is created, so that no signal comes between.
    unfinished_ = unfinished_files::add(file_name.c_str());
    file = std::fopen(file_name.c_str(), "w+");
    if (file == nullptr) {
        unfinished_files::drop(unfinished_);
        unfinished_ = -1;
        return false;
    }
    std::setvbuf(file, nullptr, _IONBF, 0);
    name = file_name;
    return true;
}

bool ring_stream::close()
{
    errno = 0;
    bool failed = std::fflush(file) != 0 || std::ferror(file);
    failed = std::fclose(file) != 0 || failed;
    file = nullptr;
    return !failed;
}

void ring_stream::keep()
{
    unfinished_files::drop(unfinished_);
    unfinished_ = -1;
    name.clear();
}

void ring_stream::remove()
{
    if (file != nullptr)
        std::fclose(file);
    file = nullptr;
    discard();
    if (!name.empty())
        std::remove(name.c_str());
    keep();
}

void ring_stream::make_room(std::size_t size)
{
    flush();
    // The buffer starts small, so that a file of few rings takes little memory, and doubles up to
    // its full size as the file grows.
    const std::size_t held = static_cast<std::size_t>(room_end_ - end_);
    const std::size_t capacity = std::max(size, std::clamp(2 * held, first_buffer_size, ring_buffer_size));
    if (held < capacity) {
        buffer_ = std::make_unique<char[]>(capacity);  // the old text was handed to the file
        end_ = buffer_.get();
        room_end_ = end_ + capacity;
    }
}

void ring_stream::flush()
{
    write_all(*this, std::string_view(buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get())));
    discard();
}

void flush_ring_output()
{
    for (ring_stream* s : ring_streams)
        s->flush();
}

void close_ring_output()
{
    flush_ring_output();
    for (ring_stream* s : ring_streams) {
        if (!s->close())
            stop_on_write_failure(*s, errno);
    }
    for (ring_stream* s : ring_streams)
        s->keep();
}

void remove_ring_output()
{
    for (ring_stream* s : ring_streams)
        s->remove();
}

void stop_on_write_failure(const ring_stream& failed, int err)
{
    std::fflush(stdout);
    std::fprintf(stderr, "cyclor: write failed (%s%s%s)\n", failed.name.c_str(), err ? ": " : "",
                 err ? std::strerror(err) : "");
    remove_ring_output();
    end_program(failure_status);
}
