#ifndef VISTALOOM_DRAWING_TEXT_H
#define VISTALOOM_DRAWING_TEXT_H

#include <string>
#include <vector>

// Small drawing GML texts in the layout builder's layout, for the readers' tests.

inline std::string node_block(int id, const std::string& label, const std::string& templ = "AB sub 1900 1950")
{
    return "  node [\n    id " + std::to_string(id) + "\n    template \"" + templ
        + "\"\n    label \"" + label + "\"\n    graphics [\n"
          "      x 15.00000000\n      y 15.00000000\n      w 30.00000000\n      h 30.00000000\n"
          "      fill \"#ADD8E6\"\n      line \"#4682b4\"\n      pattern \"1\"\n      stipple 1\n"
          "      lineWidth 2.000000000\n      type \"rectangle\"\n      width 1.0\n    ]\n  ]\n";
}

// An edge with `points` Line points (none: no Line list; -1: none either).
inline std::string edge_block(int source, int target, int points = -1)
{
    std::string text = "  edge [\n    source " + std::to_string(source) + "\n    target "
        + std::to_string(target)
        + "\n    graphics [\n      type \"line\"\n      arrow \"last\"\n      stipple 1\n"
          "      lineWidth 2.000000000\n";
    if (points >= 0) {
        text += "      Line [\n";
        for (int k = 0; k < points; ++k)
            text +=
                "        point [ x " + std::to_string(k) + ".000000000 y " + std::to_string(10 * k) + ".00000000 ]\n";
        text += "      ]\n";
    }
    return text + "      fill \"#000000\"\n    ]\n  ]\n";
}

inline std::string drawing_text(const std::string& blocks)
{
    return "Creator \"ogdf::GraphAttributes::writeGML\"\ngraph [\n  directed 1\n" + blocks + "]\n";
}

// A drawing whose node at position k carries the label labels[k].
inline std::string labelled_drawing(const std::vector<std::string>& labels)
{
    std::string blocks;
    for (std::size_t k = 0; k < labels.size(); ++k)
        blocks += node_block(static_cast<int>(k), labels[k]);
    return drawing_text(blocks);
}

#endif
