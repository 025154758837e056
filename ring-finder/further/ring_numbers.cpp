/*
 * Writes the header word of a ring kind and the number of each ring, keeping the ring counter
 * num_per.
 */
#include "further_rings.h"
#include "number_writer.h"
#include "ring_search.h"

void begin_ring_kind(const char* word, std::initializer_list<ring_stream*> files)
{
    for (ring_stream* out : files) {
        out->append(word);
        out->append('\n');
    }
    num_per = 0;
}

void number_ring(int width)
{
    count_text number;
    // The pre-increment makes the first ring after begin_ring_kind number 1. The per file gets the
    // number before the rel file.
    const std::string_view text = number.of(++num_per, width);
    arq_out_3.append(text);
    arq_out_2.append(text);
}
