/*
 * Builds and keeps the chains that join two vertices through a common junction. chain_builder
 * pairs each path from the junction to one end with each path to the other end that does not meet
 * it, and packs the members and texts into shared storage. chain_store builds each pair's chains
 * once per order of its ends and copies them into a memory resource until release. placed_chains
 * marks a chain's members so later chains can be tested against them.
 */
#include "chains.h"

#include <algorithm>
#include <iterator>

namespace {

// Gives each chain the address of its members and of its text, which follow one another in the
// order of the chains from `members` and from `text`.
void locate(chain* first, chain* last, const int* members, const char* text)
{
    // Each chain's members and text start where those of the chain before it end, so the pointers
    // are advanced by its own sizes.
    for (chain* c = first; c != last; ++c) {
        c->members = members;
        c->text = text;
        members += c->num_members;
        text += c->text_size();
    }
}

// A copy of the elements of `from`, in memory taken from `memory`.
template <typename Container>
auto* copy_of(const Container& from, std::pmr::memory_resource& memory)
{
    using element = typename Container::value_type;
    // The memory is not freed here; it lives until the resource is released.
    auto* to = static_cast<element*>(memory.allocate(from.size() * sizeof(element), alignof(element)));
    std::copy(from.begin(), from.end(), to);
    return to;
}

}  // namespace

void chain_builder::mark_path(const GRAPH* graph, const path_texts::path& path)
{
    // Starting a new round forgets earlier marks, so they are not cleared one by one.
    path_marks_.next_round(static_cast<std::size_t>(graph->num_vertices));
    for (std::uint32_t k = 0; k < path.size; ++k)
        path_marks_.mark(path.vertices[k]);
}

bool chain_builder::meets_marked(const path_texts::path& path) const
{
    // The test starts at position 1 because both paths begin at the junction s, which they always
    // share.
    for (std::uint32_t k = 1; k < path.size; ++k)
        if (path_marks_.marked(path.vertices[k]))
            return true;
    return false;
}

void chain_builder::add(const GRAPH* graph, int s, int a, int b)
{
    paths_.trim();
    // Each path runs from the junction s; the up path is reversed below so that the chain reads
    // from a through s to b.
    const path_texts::path_list to_first = paths_.paths(graph, s, a);
    const path_texts::path_list to_second = paths_.paths(graph, s, b);
    const char marriage = marriage_letter(graph, b);
    // The path to the first end is marked and each path to the second end tested against it.
    for (const path_texts::path& up : to_first) {
        mark_path(graph, up);
        for (const path_texts::path& down : to_second) {
            if (meets_marked(down))
                continue;
            chain c{};  // its members and text get their addresses once the builder's storage stops growing
            c.s = s;
            // Members are the up path reversed, then the down path without its first vertex s. For
            // example, up s, p, a and down s, b give a, p, s, b: 3 + 2 - 1 = 4 members, and 3 + 2
            // - 2 = 3 letters.
            members_.insert(members_.end(), std::make_reverse_iterator(up.vertices + up.size),
                            std::make_reverse_iterator(up.vertices));
            members_.insert(members_.end(), down.vertices + 1, down.vertices + down.size);
            c.num_members = up.size + down.size - 1;
            c.members_size = up.up_size + down.down_size;
            c.letters_size = up.size + down.size - 2;
            // The text holds the members line, then a line of the letters around the marriage
            // letter of b, followed again by the letters.
            const std::string_view text[] = {up.up_members(), down.down_members(), "\n",
                                             up.up_letters(), down.down_letters(), std::string_view(&marriage, 1),
                                             up.up_letters(), down.down_letters(), "\n"};
            text_.append(text);
            chains_.push_back(c);
        }
    }
}

void chain_builder::add_all(const GRAPH* graph, junction_list junctions, int a, int b)
{
    for (int s : junctions)
        add(graph, s, a, b);
}

chain_list chain_builder::chains()
{
    // Addresses are set only here, because the vectors may have moved while chains were added.
    locate(chains_.data(), chains_.data() + chains_.size(), members_.data(), text_.view().data());
    return {chains_.data(), chains_.data() + chains_.size()};
}

chain_list chain_builder::copy_into(std::pmr::memory_resource& memory, std::size_t* size) const
{
    // With no chains nothing is allocated, and the size is left as it is.
    if (chains_.empty())
        return {};
    chain* copied = copy_of(chains_, memory);
    locate(copied, copied + chains_.size(), copy_of(members_, memory), copy_of(text_.view(), memory));
    *size += members_.size() * sizeof(int) + text_.size() + chains_.size() * sizeof(chain);
    return {copied, copied + chains_.size()};
}

void chain_builder::clear()
{
    chains_.clear();
    members_.clear();
    text_.clear();
}

chain_store::chain_store(std::size_t bound) : bound_(bound), builder_(bound / 2) {}

void chain_store::size_for(const JUNCTION* junction)
{
    // The tables are sized once, from the first junction given, and later calls keep that size.
    if (built_.empty()) {
        kept_at_.assign(2 * junction->cell_partner.size(), 0);
        built_.assign(junction->cell_partner.size(), false);
    }
}

chain_list chain_store::chains(const GRAPH* graph, const JUNCTION* junction, int a, int b)
{
    return chains(graph, junction, a, b, junction->stored_cell(a, b));
}

chain_list chain_store::chains(const GRAPH* graph, const JUNCTION* junction, int a, int b, std::ptrdiff_t cell)
{
    if (cell == -1)
        return {};
    size_for(junction);
    // Each cell has two places, one per order of its ends. For example, cell 5 with a = 7 and b =
    // 3 gives place 11.
    const std::size_t place = 2 * static_cast<std::size_t>(cell) + (a < b ? 0 : 1);
    // A place holds the kept index plus one, so 0 means the place has not been built since the
    // last release.
    if (kept_at_[place] == 0) {
        builder_.clear();
        builder_.add_all(graph, junction->junctions_in(cell), a, b);
        kept_.push_back(builder_.copy_into(memory_, &kept_size_));
        kept_for_.push_back(place);
        kept_at_[place] = static_cast<std::uint32_t>(kept_.size());
        built_[static_cast<std::size_t>(cell)] = true;
    }
    return kept_[kept_at_[place] - 1];
}

void chain_store::make_sure_junctions_within_limit(const GRAPH* graph, const JUNCTION* junction, int a, int b,
                                                   std::ptrdiff_t cell)
{
    size_for(junction);
    // A cell already counted or built is not counted again.
    if (built_[static_cast<std::size_t>(cell)])
        return;
    // Counted rather than sought; a pair past the limit is built, which stops the run as it would.
    for (int s : junction->junctions_in(cell))
        if (builder_.too_many_paths(graph, s, a) || builder_.too_many_paths(graph, s, b))
            chains(graph, junction, a, b, cell);
    built_[static_cast<std::size_t>(cell)] = true;
}

bool chain_store::any_past_limit(const GRAPH* graph, const JUNCTION* junction)
{
    for (int a = 0; a < junction->num_vertices; ++a)
        for (std::size_t cell = junction->row_first[a]; cell < junction->row_first[a + 1]; ++cell) {
            const int b = junction->cell_partner[cell];
            // A pair is examined only when one of its ends can be past the limit on its own.
            if (!builder_.too_many_paths_to(graph, a) && !builder_.too_many_paths_to(graph, b))
                continue;
            for (int s : junction->junctions_in(static_cast<std::ptrdiff_t>(cell)))
                if (builder_.too_many_paths(graph, s, a) || builder_.too_many_paths(graph, s, b))
                    return true;
        }
    return false;
}

void chain_store::release()
{
    // Only the places kept since the last release are reset, so this costs the kept lists, not the
    // whole table.
    for (std::size_t place : kept_for_)
        kept_at_[place] = 0;
    kept_.clear();
    kept_for_.clear();
    memory_.release();
    kept_size_ = 0;
    // The count lets holders of copied lists see that their memory has been released.
    ++releases_;
}

void placed_chains::place(const GRAPH* graph, int level, const chain& c)
{
    // at_level_ records the round of each level, so that level's members can be told apart from
    // older marks.
    marks_.next_round(static_cast<std::size_t>(graph->num_vertices));
    at_level_[level] = marks_.round();
    for (std::uint32_t k = 0; k < c.num_members; ++k)
        marks_.mark(c.members[k]);
}
