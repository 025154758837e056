/*
 * Gives each test a fresh temporary folder made by mkdtemp and removed with all its content on
 * destruction; its methods take names relative to it. run starts the program through the shell
 * inside that folder and takes the .out and .err files it redirects to, so they leave no trace
 * there. The other functions build the expected progress messages, compare texts line by line and
 * parse the drawing GML into nodes and edges by the exact indentation of its lines.
 */
#include "stratoplot_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

scratch_folder::scratch_folder()
{
    std::string pattern = (fs::temp_directory_path() / "stratoplot-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer itself, so pattern then holds the folder's real
    // name.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    folder_ = pattern;
}

scratch_folder::~scratch_folder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder_, ignored);
}

void scratch_folder::write(const std::string& name, const std::string& text) const
{
    std::ofstream(path(name), std::ios::binary) << text;
}

std::string scratch_folder::read(const std::string& name) const
{
    return read_text(path(name));
}

std::string scratch_folder::take(const std::string& name) const
{
    std::string text = read(name);
    fs::remove(path(name));
    return text;
}

bool scratch_folder::exists(const std::string& name) const
{
    // symlink_status looks at a link itself, so a link whose target is missing still counts as
    // existing.
    return fs::exists(fs::symlink_status(path(name)));
}

void scratch_folder::copy_fixture(const std::string& fixture) const
{
    fs::copy_file(std::string(STRATOPLOT_FIXTURES) + "/" + fixture, path(fixture));
}

run_result scratch_folder::run(const std::string& arguments, const std::string& environment) const
{
    // Folder and program are quoted, arguments and environment are not: the shell splits them, and
    // assignments in environment apply to this one command.
    const std::string command = "cd '" + folder_ + "' && " + environment + " '" STRATOPLOT_PROGRAM "' " + arguments
                                + " >.out 2>.err </dev/null";
    const int raw = std::system(command.c_str());
    return run_result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, take(".out"), take(".err")};
}

std::string creating_first(const std::string& society)
{
    return "Creating the first gml format file: gml-" + society + ".\n";
}

std::string up_to_layout(const std::string& society)
{
    return creating_first(society) + "The first gml format file (gml-" + society + ") has been created.\n"
           + "Creating the second gml format file (for drawing): qxv-gml-" + society + "\n";
}

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string expected_text(const std::string& name)
{
    return read_text(std::string(STRATOPLOT_EXPECTED) + "/" + name);
}

::testing::AssertionResult same_text(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::istringstream actual_lines(actual);
    std::istringstream expected_lines(expected);
    std::string actual_line;
    std::string expected_line;
    for (int number = 1;; ++number) {
        const bool in_actual = static_cast<bool>(std::getline(actual_lines, actual_line));
        const bool in_expected = static_cast<bool>(std::getline(expected_lines, expected_line));
        // Both ran out together after every line matched, so the texts differ only at the end, as
        // "a\n" against "a", where getline yields "a" from both.
        if (!in_actual && !in_expected)
            return ::testing::AssertionFailure() << "the texts differ only in their last line end";
        if (in_actual != in_expected || actual_line != expected_line)
            return ::testing::AssertionFailure()
                   << "line " << number << " is " << (in_actual ? "\"" + actual_line + "\"" : "missing")
                   << ", expected " << (in_expected ? "\"" + expected_line + "\"" : "none");
    }
}

drawing parse_drawing(const std::string& text)
{
    std::istringstream in(text);
    drawing result;
    std::string line;
    const auto value_of = [&line](const char* key) { return line.substr(std::string(key).size()); };
    while (std::getline(in, line)) {
        if (line == "  node [") {
            result.nodes.emplace_back();
        } else if (line.rfind("    label \"", 0) == 0) {
            const std::string quoted = value_of("    label ");
            // Drops the surrounding quotes from the label's value.
            result.nodes.back().label = quoted.substr(1, quoted.size() - 2);
        } else if (line.rfind("      x ", 0) == 0) {
            result.nodes.back().centre.x = std::stod(value_of("      x "));
        } else if (line.rfind("      y ", 0) == 0) {
            result.nodes.back().centre.y = std::stod(value_of("      y "));
        } else if (line.rfind("    source ", 0) == 0) {
            // target stays -1 until the next target line fills it in.
            result.edges.push_back({std::stoi(value_of("    source ")), -1, {}});
        } else if (line.rfind("    target ", 0) == 0) {
            result.edges.back().target = std::stoi(value_of("    target "));
        } else if (line.rfind("        point [ x ", 0) == 0) {
            std::istringstream point(value_of("        point [ x "));
            drawn_point p{};
            std::string y_key;
            // After the key the text reads like "1.5 y 2"; the middle word y goes into y_key and
            // is discarded.
            point >> p.x >> y_key >> p.y;
            result.edges.back().line.push_back(p);
        }
    }
    return result;
}
