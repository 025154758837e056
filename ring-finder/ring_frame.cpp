#include "ring_frame.h"

#include <algorithm>

void ring_frame::start(const int* ends, int n)
{
    n_ = n;
    std::copy(ends, ends + 2 * n, ends_);
    ends_formatted_ = false;
    leading_formatted_ = false;
}

void ring_frame::lead_with(const chain* const* leading)
{
    std::copy(leading, leading + n_ - 1, leading_);
    leading_formatted_ = false;
}

void ring_frame::format_ends(const GRAPH* graph)
{
    const int n = n_;
    const int* ends = ends_;
    // The closing marriage, then the middle ones in walk order, each from the end the walk leaves.
    marriages_ = graph->number_text(ends[0]);
    marriages_ += " - ";
    marriages_ += graph->number_text(ends[2 * n - 1]);
    for (int c = 1; c < n; ++c) {
        marriages_ += ' ';
        marriages_ += graph->number_text(ends[2 * c - 1]);
        marriages_ += " - ";
        marriages_ += graph->number_text(ends[2 * c]);
    }
    marriages_ += "\ns1 ";
    static constexpr std::string_view labels[3][2] = {{" u ", " v "}, {" x ", " y "}, {" w ", " z "}};
    static constexpr std::string_view next_junction[2] = {" s2 ", " s3 "};
    for (int c = 0; c < n; ++c) {
        text_buffer& after = after_junction_[c];
        after = labels[c][0];
        after += graph->number_text(ends[2 * c]);
        after += labels[c][1];
        after += graph->number_text(ends[2 * c + 1]);
        after += c + 1 < n ? next_junction[c] : "\n";
    }
    last_ends_ = after_junction_[n - 1];
    spouses_ = "||";
    for (int c = n - 1; c > 0; --c)
        for (int end : {ends[2 * c - 1], ends[2 * c]}) {
            spouses_ += ' ';
            spouses_ += graph->number_text(end);
        }
    for (int end : {ends[0], ends[2 * n - 1]}) {
        spouses_ += ' ';
        spouses_ += graph->number_text(end);
    }
    spouses_ += '\n';
    ends_formatted_ = true;
    leading_formatted_ = false;
}

void ring_frame::format_leading(const GRAPH* graph)
{
    heading_ = marriages_.view();
    members_.clear();
    letters_.clear();
    for (int c = 0; c + 1 < n_; ++c) {
        heading_ += graph->number_text(leading_[c]->s);
        heading_ += after_junction_[c];
        members_ += leading_[c]->members_text();
        letters_ += leading_[c]->letters_with_marriage();
    }
    leading_formatted_ = true;
}
