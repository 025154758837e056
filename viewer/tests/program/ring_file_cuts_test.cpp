// The ring vis files of the example society, as the real layout builder and ring finder write them,
// cut at every byte or altered, and read by the file part of a Load: nothing but a whole file, or
// one cut right after the line end of its header or of a walk, loads as good.
#include "fixtures.h"
#include "launcher.h"
#include "load_files.h"
#include "status_texts.h"
#include "viewer_state.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> words_of(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

class example_ring_files : public viewer_test {
protected:
    void SetUp() override
    {
        write_example_society(dir);
        const scoped_cwd in_folder(dir.path());
        captured_stdout([] {
            ASSERT_TRUE(ended_well(run_program(layout_builder_program(), {"society.txt"})));
            ASSERT_TRUE(ended_well(run_program(ring_finder_program(), {"society.txt", "marriages.txt"})));
        });
    }

    // The ring vis file of kind 1, 2 or 3.
    std::string ring_file(int kind) const
    {
        return dir.file("a" + std::to_string(kind) + "c" + std::to_string(kind) + "-vis-society.txt");
    }

    // Loads the drawing with `text` as the ring vis file; what the Load printed.
    std::string load_with(const std::string& text)
    {
        const std::string name = dir.write("cut-vis", text);
        std::string drawing = dir.file("qxv-gml-society.txt");
        const std::string printed = captured_stdout([&] { report = load_files(drawing.data(), name.c_str(), {}); });
        EXPECT_EQ(report.drawing, drawing_file::read);
        return printed;
    }

    // A Load that kept `rings` whole rings and says whether the file is damaged.
    void expect_load(int kind, bool damaged, int rings, const std::string& printed)
    {
        EXPECT_EQ(report.rings, damaged ? ring_file::damaged : ring_file::read);
        EXPECT_EQ(report.ring_count, rings);
        const std::string status = load_status(report, kind, std::nullopt);
        EXPECT_EQ(status.find("ring file damaged") != std::string::npos, damaged) << status;
        EXPECT_EQ(printed.find("Error reading " + dir.file("cut-vis") + ": ") == 0, damaged) << printed;
    }

    load_report report;
};

}  // namespace

TEST_F(example_ring_files, every_cut_is_damaged_but_at_the_end_of_the_header_or_of_a_walk)
{
    for (int kind = 1; kind <= 3; ++kind) {
        const std::string text = read_file(ring_file(kind));
        // Where the file could end whole: after the header line and after each ring.
        std::set<std::size_t> whole_ends;
        std::size_t line = 0;
        for (std::size_t k = 0; k < text.size(); ++k)
            if (text[k] == '\n' && line++ % 3 == 0)
                whole_ends.insert(k + 1);
        ASSERT_EQ(whole_ends.count(text.size()), 1u);
        ASSERT_GE(whole_ends.size(), 3u) << "at least two rings of kind " << kind;

        int rings_before = 0;  // whole rings before the cut
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE("kind " + std::to_string(kind) + " cut at " + std::to_string(cut));
            const bool whole = whole_ends.count(cut) == 1;
            if (whole && cut != *whole_ends.begin())
                ++rings_before;
            expect_load(kind, !whole, rings_before, load_with(text.substr(0, cut)));
            if (HasFailure())
                return;
        }
    }
}

// A walk whose junction is replaced by another individual of the society: the ring is refused,
// the rings before it kept.
TEST_F(example_ring_files, a_walk_without_one_of_its_junctions_is_damaged)
{
    std::vector<int> individuals;
    std::istringstream society(read_file(dir.file("society.txt")));
    int count = 0;
    society >> count;
    for (int i = 0; i < count; ++i) {
        std::string fields[8];
        for (std::string& field : fields)
            society >> field;
        individuals.push_back(std::stoi(fields[0]));
    }

    for (int kind = 1; kind <= 3; ++kind) {
        const std::vector<std::string> lines = lines_of(read_file(ring_file(kind)));
        for (std::size_t ring = 0; 3 * ring + 3 < lines.size(); ++ring) {
            const std::vector<std::string> junction_line = words_of(lines[3 * ring + 2]);
            const std::vector<std::string> walk = words_of(lines[3 * ring + 3]);
            std::set<int> members;
            for (const std::string& member : walk)
                members.insert(std::stoi(member));
            int outsider = 0;
            for (int individual : individuals)
                if (members.count(individual) == 0) {
                    outsider = individual;
                    break;
                }
            for (std::size_t label = 0; label < junction_line.size(); label += 2) {
                if (junction_line[label][0] != 's')
                    continue;
                const int junction = std::stoi(junction_line[label + 1]);
                std::string altered;
                for (std::size_t l = 0; l < lines.size(); ++l) {
                    if (l != 3 * ring + 3) {
                        altered += lines[l] + "\n";
                        continue;
                    }
                    for (const std::string& member : walk) {
                        char word[16];
                        std::snprintf(word, sizeof word, "%04d ",
                                      std::stoi(member) == junction ? outsider : std::stoi(member));
                        altered += word;
                    }
                    altered += "\n";
                }
                SCOPED_TRACE("kind " + std::to_string(kind) + " ring " + std::to_string(ring + 1) + " junction "
                             + std::to_string(junction) + " replaced by " + std::to_string(outsider));
                expect_load(kind, true, static_cast<int>(ring), load_with(altered));
            }
        }
    }
}
