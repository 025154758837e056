#include "node_index.h"

#include "word_reader.h"

void node_index::build(const std::vector<std::string>& labels)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < 2 * labels.size())
        ++bits;
    slots_.assign(std::size_t{1} << bits, slot{0, -1});
    shift_ = 32 - bits;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t position = 0; position < labels.size(); ++position) {
        const int number = leading_int(labels[position]);
        std::size_t i = home(number);
        while (slots_[i].position != -1 && slots_[i].number != number)
            i = (i + 1) & mask;
        if (slots_[i].position == -1)  // a repeated label keeps its first node
            slots_[i] = {number, static_cast<int>(position)};
    }
}

void node_index::clear()
{
    slots_.clear();
    shift_ = 32;
}
