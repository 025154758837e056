#ifndef CYCLOR_RING_FRAME_H
#define CYCLOR_RING_FRAME_H

#include "chains.h"
#include "graph.h"
#include "text_buffer.h"

#include <string_view>

// The text that rings share, formatted once for all of them: for rings of n chains (1 to 3) whose
// ends u, v (x, y, w, z) are given in walk order, that of the ends, and that of the chains before
// the last, the leading chains, which many rings share too.
class ring_frame {
public:
    // Rings of n chains with these ends come next.
    void start(const int* ends, int n);
    // Their n - 1 leading chains; the last chain varies from ring to ring.
    void lead_with(const chain* const* leading);
    // Formats what start() and lead_with() gave, when it has not been formatted yet.
    void format(const GRAPH* graph)
    {
        if (!ends_formatted_)
            format_ends(graph);
        if (!leading_formatted_)
            format_leading(graph);
    }

    int size() const { return n_; }
    // The marriages line, then the junction line up to the label of the last junction.
    std::string_view heading() const { return heading_; }
    // The ends of the last chain on the junction line, and a line end.
    std::string_view last_ends() const { return last_ends_; }
    // The members of the leading chains, each as "%04d ".
    std::string_view members() const { return members_; }
    // The kin-type letters of the leading chains, each followed by its marriage letter.
    std::string_view letters() const { return letters_; }
    // "||", the middle marriages from the last to the first, the closing one, a line end.
    std::string_view spouses() const { return spouses_; }

private:
    void format_ends(const GRAPH* graph);
    void format_leading(const GRAPH* graph);

    int n_ = 0;
    int ends_[6] = {};
    const chain* leading_[2] = {};
    bool ends_formatted_ = false;
    bool leading_formatted_ = false;
    text_buffer marriages_;          // the marriages line and the label of the first junction
    text_buffer after_junction_[3];  // a chain's ends, then the next junction's label or a line end
    text_buffer heading_;
    text_buffer members_;
    text_buffer letters_;
    text_buffer spouses_;
    std::string_view last_ends_;
};

#endif
