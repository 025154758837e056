/*
 * Formats the ring text in two stages, so that each is redone only when its inputs change: start()
 * marks both stages stale and lead_with() only the leading one, and format() rebuilds whichever is
 * stale. format_ends() writes the text that depends only on the ends. format_leading() joins it
 * with the junctions, members and letters of the leading chains.
 */
#include "ring_frame.h"

#include <algorithm>

void ring_frame::start(const int* ends, int n)
{
    n_ = n;
    // Each chain has two ends, so 2n of them are copied; ends_ holds six, enough for n up to 3.
    std::copy(ends, ends + 2 * n, ends_);
    ends_formatted_ = false;
    leading_formatted_ = false;
}

void ring_frame::lead_with(const chain* const* leading)
{
    // Only the n - 1 pointers are kept, so those chains must stay alive until format() has run.
    std::copy(leading, leading + n_ - 1, leading_);
    leading_formatted_ = false;
}

void ring_frame::format_ends(const GRAPH* graph)
{
    const int n = n_;
    auto number = [graph, this](int k) { return graph->number_text(ends_[k]); };
    // The closing marriage, then the middle ones in walk order, each from the end the walk leaves.
    const std::string_view closing[] = {number(0), " - ", number(2 * n - 1)};
    marriages_.clear();
    marriages_.append(closing);
    // For n = 2 and ends a, b, c, d, the line reads "a - d b - c".
    for (int c = 1; c < n; ++c) {
        const std::string_view middle[] = {" ", number(2 * c - 1), " - ", number(2 * c)};
        marriages_.append(middle);
    }
    marriages_ += "\ns1 ";
    static constexpr std::string_view labels[3][2] = {{" u ", " v "}, {" x ", " y "}, {" w ", " z "}};
    static constexpr std::string_view next_junction[2] = {" s2 ", " s3 "};
    for (int c = 0; c < n; ++c) {
        const std::string_view ends[] = {labels[c][0], number(2 * c), labels[c][1], number(2 * c + 1),
                                         c + 1 < n ? next_junction[c] : "\n"};
        after_junction_[c].clear();
        after_junction_[c].append(ends);
    }
    // This view points into the last chain's buffer, so it holds only until format_ends() rewrites
    // that buffer.
    last_ends_ = after_junction_[n - 1];
    spouses_ = "||";
    for (int c = n - 1; c > 0; --c) {
        const std::string_view middle[] = {" ", number(2 * c - 1), " ", number(2 * c)};
        spouses_.append(middle);
    }
    const std::string_view last[] = {" ", number(0), " ", number(2 * n - 1), "\n"};
    spouses_.append(last);
    ends_formatted_ = true;
    // heading_ starts from marriages_, so new ends make the leading text stale as well.
    leading_formatted_ = false;
}

void ring_frame::format_leading(const GRAPH* graph)
{
    heading_ = marriages_.view();
    members_.clear();
    letters_.clear();
    for (int c = 0; c + 1 < n_; ++c) {
        const std::string_view junction[] = {graph->number_text(leading_[c]->s), after_junction_[c]};
        heading_.append(junction);
        members_ += leading_[c]->members_text();
        letters_ += leading_[c]->letters_with_marriage();
    }
    leading_formatted_ = true;
}
