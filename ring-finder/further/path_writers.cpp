/*
 * Compares and writes chains given as path i of one path set and path j of another. The
 * intersection tests decide whether two paths stay apart. The writers build the member numbers or
 * kin letters into a string, the first path up and the second down, then write it with one fwrite.
 * The index checks sit in the console wrappers.
 */
#include "paths.h"

#include <cstdio>
#include <string>

bool PATHS::inter_equal_s(const PATHS* other, int i, int j) const
{
    // A shared vertex is allowed only when it is other's start. Every pair of members is compared,
    // so the cost grows with the product of the lengths.
    for (int a : paths[i])
        for (int b : other->paths[j])
            if (a == b && a != other->s)
                return false;
    return true;
}

bool PATHS::inter_empty(const PATHS* other, int i, int j) const
{
    // Any shared vertex fails here, the start included.
    for (int a : paths[i])
        for (int b : other->paths[j])
            if (a == b)
                return false;
    return true;
}

void PATHS::append_members(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    append_members_up(out, graph, paths[i]);
    append_members_down(out, graph, other->paths[j]);
}

void PATHS::append_letters(std::string& out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    append_letters_up(out, graph, paths[i]);
    append_letters_down(out, graph, other->paths[j]);
}

namespace {

void write_text(std::FILE* out, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), out);
}

}  // namespace

void PATHS::print_paths(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_members(text, graph, i, other, j);
    write_text(out, text);
}

void PATHS::print_paths_relatives(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_letters(text, graph, i, other, j);
    write_text(out, text);
}

void PATHS::print_paths_relatives_with_afim(std::FILE* out, const GRAPH* graph, int i, const PATHS* other, int j) const
{
    std::string text;
    append_letters(text, graph, i, other, j);
    // The last member of the second path picks the letter added after the kin letters.
    text += marriage_letter(graph, other->paths[j].back());
    write_text(out, text);
}
