#include "ring_gml_reader.h"

#include "ring_gml.h"
#include "word_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// No word of a ring vis file is longer than the longest int, "-2147483648".
constexpr std::size_t longest_ring_word = 11;

// The three lines of a ring, as messages name them.
enum class ring_line { marriages, junctions, walk };

const char* line_name(ring_line line)
{
    static const char* const names[] = {"marriages line", "junction line", "path line"};
    return names[static_cast<int>(line)];
}

// Reads a ring vis file of a kind with `chains_` marriages and chains, holding it to what the
// ring finder writes: the header word alone on line 1, then three lines per ring (marriages,
// junctions, walk), the walk from u to its stop value, every junction and chain end on the walk,
// and a line end after the last walk. The first ring that breaks one of these ends the reading,
// with a message that names it; the whole rings before it are kept.
class ring_file_reader {
public:
    ring_file_reader(const std::string& file_name, graph_gml& G, int chains, ring_reading& reading, std::size_t block)
        : name_(file_name), G_(G), chains_(chains), reading_(reading), block_(block)
    {
    }

    std::vector<ring_gml*>* read()
    {
        reading_ = ring_reading();
        try {
            return read_file();
        } catch (const std::bad_alloc&) {
            std::printf("Error reading %s: not enough memory after %d rings\n", name_.c_str(), reading_.rings);
            reading_.ending = ring_reading::end::out_of_memory;
            return nullptr;
        }
    }

private:
    std::vector<ring_gml*>* read_file()
    {
        switch (words_.open(name_.c_str(), longest_ring_word, block_)) {
            case file_opening::cannot_open:
                std::printf("Error: open file %s\n", name_.c_str());
                return nullptr;
            case file_opening::not_regular:
                damaged("not a regular file");
                return nullptr;
            case file_opening::out_of_memory:
                throw std::bad_alloc();
            default:
                break;
        }
        if (!read_header() || words_.at_end())
            return nullptr;

        std::unique_ptr<std::vector<ring_gml*>, decltype(&delete_rings)> rings(new std::vector<ring_gml*>,
                                                                               &delete_rings);
        do {
            auto ring = std::make_unique<ring_gml>();
            if (!read_ring(*ring))
                break;
            keep_ring(*rings, std::move(ring));
            ++reading_.rings;
        } while (!words_.at_end());
        if (rings->empty())
            return nullptr;
        return rings.release();
    }

    // Line 1: the header word, four characters, alone. The kind was decided from it before.
    bool read_header()
    {
        std::string_view word;
        if (!words_.next_on_line(word)) {
            switch (words_.why_failed()) {
                case word_reader::failure::ran_out:
                    return damaged("the file is empty");
                case word_reader::failure::line_end:
                    return damaged("line 1 holds no header word");
                case word_reader::failure::read_error:
                    return damaged(read_error() + " in the header");
                default:  // too long
                    return damaged("the header word is not four characters");
            }
        }
        if (word.size() != 4)
            return damaged("the header word is not four characters");
        if (!words_.end_of_line()) {
            switch (words_.why_failed()) {
                case word_reader::failure::ran_out:
                    return damaged("the header line ends without its newline");
                case word_reader::failure::read_error:
                    return damaged(read_error() + " in the header");
                default:
                    return damaged("the header line holds more than its word");
            }
        }
        return true;
    }

    // "%d - %d" for each marriage; the first two numbers are u and the stop value of the walk.
    bool read_marriages(ring_gml& ring)
    {
        for (int m = 0; m < chains_; ++m) {
            int husband_side, wife_side;
            std::string_view dash;
            if (!words_.next_int_on_line(husband_side))
                return broken(ring_line::marriages, m == 0);
            if (!words_.next_on_line(dash))
                return broken(ring_line::marriages, false);
            if (dash != "-")  // looked at before the next read, which may move it
                return damaged(ring_place() + ": no \"-\" between the spouses of marriage " + std::to_string(m + 1));
            if (!words_.next_int_on_line(wife_side))
                return broken(ring_line::marriages, false);
            ring.w[2 * m] = position(husband_side);
            ring.w[2 * m + 1] = position(wife_side);
            if (m == 0) {
                first_ = husband_side;
                stop_ = wife_side;
            }
        }
        return end_line(ring_line::marriages);
    }

    // "s1 %d u %d v %d" for each chain: each label, one or two characters, then its number.
    bool read_junctions(ring_gml& ring)
    {
        int* chain_fields[3][3] = {{&ring.s_uv, &ring.pair_u, &ring.pair_v},
                                   {&ring.s_xy, &ring.pair_x, &ring.pair_y},
                                   {&ring.s_wz, &ring.pair_w, &ring.pair_z}};
        for (int c = 0; c < chains_; ++c) {
            for (int f = 0; f < 3; ++f) {
                std::string_view label;
                if (!words_.next_on_line(label))
                    return broken(ring_line::junctions, c == 0 && f == 0);
                if (label.size() > 2)
                    return damaged(ring_place() + ": a label of more than two characters in its junction line");
                int number;
                if (!words_.next_int_on_line(number))
                    return broken(ring_line::junctions, false);
                junction_line_[3 * c + f] = number;
                *chain_fields[c][f] = position(number);
            }
        }
        return end_line(ring_line::junctions);
    }

    // The walk: u first, then numbers up to the stop value, which ends the line.
    bool read_walk()
    {
        walk_.clear();
        int number;
        if (!words_.next_int_on_line(number))
            return broken(ring_line::walk, true);
        if (number != first_)
            return damaged(ring_place() + ": its path line begins with " + std::to_string(number) + ", not with "
                           + std::to_string(first_));
        walk_.push_back(number);
        if (number != stop_ && !words_.next_ints_on_line(stop_, walk_))
            return broken(ring_line::walk, false);
        if (!words_.end_of_line()) {
            switch (words_.why_failed()) {
                case word_reader::failure::ran_out:
                    return damaged(ring_place() + " ends without its newline");
                case word_reader::failure::line_goes_on:
                    return damaged(ring_place() + ": its path line goes on after its stop value "
                                   + std::to_string(stop_));
                default:
                    return broken(ring_line::walk, false);
            }
        }
        return true;
    }

    // Every junction and chain end of the junction line is a member of the walk. Each is looked
    // for from where the one before it was found, since the walk meets them in the order u, s1,
    // v, x, s2, y, w, s3, z, and from the walk's start when it is not found there.
    bool junctions_on_walk()
    {
        const auto begin = walk_.begin();
        const auto end = walk_.end();
        auto from = begin;
        for (int c = 0; c < chains_; ++c) {
            for (int f : {1, 0, 2}) {  // u, s, v in walk order
                const int number = junction_line_[3 * c + f];
                auto found = std::find(from, end, number);
                if (found == end) {
                    found = std::find(begin, from, number);
                    if (found == from)
                        return damaged(ring_place() + (f == 0 ? ": junction " : ": chain end ") + std::to_string(number)
                                       + " is not on its walk");
                }
                from = found;
            }
        }
        return true;
    }

    bool read_ring(ring_gml& ring)
    {
        if (!read_marriages(ring) || !read_junctions(ring) || !read_walk())
            return false;
        const std::size_t fewest = 2 * static_cast<std::size_t>(chains_);
        if (walk_.size() < fewest)
            return damaged(ring_place() + ": its walk has " + std::to_string(walk_.size())
                           + (walk_.size() == 1 ? " member" : " members") + ", fewer than " + std::to_string(fewest));
        return junctions_on_walk();
    }

    // Appends the ring with its walk as node positions to the list, which owns both from then on.
    void keep_ring(std::vector<ring_gml*>& rings, std::unique_ptr<ring_gml> ring)
    {
        std::unique_ptr<std::vector<int>> path(new std::vector<int>(walk_.size()));
        std::transform(walk_.begin(), walk_.end(), path->begin(), [this](int number) { return position(number); });
        rings.push_back(nullptr);
        ring->path = path.release();
        rings.back() = ring.release();
    }

    int position(int number) const { return G_.find_node_id_gml(number); }

    // The line ends after the last number of a marriages or junction line.
    bool end_line(ring_line line)
    {
        if (words_.end_of_line())
            return true;
        if (words_.why_failed() == word_reader::failure::line_goes_on)
            return damaged(ring_place() + ": its " + line_name(line) + " holds more than "
                           + std::to_string((line == ring_line::marriages ? 2 : 3) * chains_) + " numbers");
        return broken(line, false);
    }

    // A line that could not be read whole; `first_word` when its first word was asked for.
    bool broken(ring_line line, bool first_word)
    {
        const std::string in_line = std::string(" in its ") + line_name(line);
        switch (words_.why_failed()) {
            case word_reader::failure::ran_out:
                return damaged(ring_place() + " is cut off" + in_line);
            case word_reader::failure::line_end:
                if (first_word)
                    return damaged(ring_place() + ": its " + line_name(line) + " is empty");
                if (line == ring_line::walk)
                    return damaged(ring_place() + ": its path line ends before its stop value "
                                   + std::to_string(stop_));
                return damaged(ring_place() + ": its " + line_name(line) + " ends early");
            case word_reader::failure::too_long:
                return damaged(ring_place() + ": a word of more than " + std::to_string(longest_ring_word)
                               + " characters" + in_line);
            case word_reader::failure::read_error:
                return damaged(ring_place() + ": " + read_error() + in_line);
            default:
                return damaged(ring_place() + ": a malformed number" + in_line);
        }
    }

    std::string ring_place() const { return "ring " + std::to_string(reading_.rings + 1); }

    std::string read_error() const { return std::string("a read error (") + std::strerror(words_.error()) + ")"; }

    bool damaged(const std::string& problem)
    {
        std::printf("Error reading %s: %s\n", name_.c_str(), problem.c_str());
        reading_.ending = ring_reading::end::damaged;
        return false;
    }

    const std::string& name_;
    graph_gml& G_;
    const int chains_;
    ring_reading& reading_;
    const std::size_t block_;
    word_reader words_;
    int first_ = 0;              // u, the first number of the marriages line
    int stop_ = 0;               // the stop value of the walk: the second number of the marriages line
    int junction_line_[9] = {};  // the numbers of the junction line, s1 u v s2 x y s3 w z
    std::vector<int> walk_;      // the individual numbers of the walk being read, reused ring after ring
};

// The caller's report, or a place of its own for a caller that does not ask.
std::vector<ring_gml*>* read_rings(const std::string& file_name, graph_gml* G, int chains, ring_reading* reading)
{
    ring_reading unasked;
    return read_ring_file(file_name, *G, chains, reading != nullptr ? *reading : unasked);
}

}  // namespace

std::vector<ring_gml*>* read_ring_file(const std::string& file_name, graph_gml& G, int chains, ring_reading& reading,
                                       std::size_t block)
{
    return ring_file_reader(file_name, G, chains, reading, block).read();
}

std::vector<ring_gml*>* ring_gml::read_A1C1(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 1, reading);
}

std::vector<ring_gml*>* ring_gml::read_A2C2(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 2, reading);
}

std::vector<ring_gml*>* ring_gml::read_A3C3(std::string file_name, graph_gml* G, ring_reading* reading)
{
    return read_rings(file_name, G, 3, reading);
}
