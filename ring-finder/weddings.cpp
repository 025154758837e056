/*
 * Reads marriage records and maps the spouses' individual numbers to graph vertices. read_weddings
 * takes a count, then three integers per record, and stops the program through fail_check at the
 * first record it cannot read. couples_of then looks up the husband and then the wife of each
 * record in the graph. It stops at the first number that names no individual.
 */
#include "weddings.h"

#include "field_scanner.h"
#include "program_stops.h"

std::vector<wedding> read_weddings(const std::string& name)
{
    field_scanner in(field_scanner::load_or_stop(name));
    int n = in.read_count_or_stop("fscanf (in, \"%d \", &n) == 1", "n", name);
    std::vector<wedding> weddings;
    for (int i = 0; i < n; ++i) {
        wedding w;
        // Records are counted from 1 in messages, so the wedding at i = 2 is reported as record 3.
        if (!(in.read_int(w.husband) && in.read_int(w.wife) && in.read_int(w.spare)))
            fail_check("fscanf (in, \"%d %d %d \", &weddings[i][0], &weddings[i][1], &weddings[i][2]) == 3",
                       record_place(name, i + 1));
        weddings.push_back(w);
    }
    return weddings;
}

std::vector<couple> couples_of(const GRAPH* graph, const std::vector<wedding>& weddings, const std::string& source)
{
    std::vector<couple> couples;
    couples.reserve(weddings.size());
    for (std::size_t i = 0; i < weddings.size(); ++i) {
        const struct {
            int number;
            const char* role;
        } spouses[] = {{weddings[i].husband, "husband"}, {weddings[i].wife, "wife"}};
        int vertex[2];
        for (int k = 0; k < 2; ++k) {
            vertex[k] = graph->find_individual(spouses[k].number);
            if (vertex[k] == -1)
                fail_check("-1 != k", record_place(source, static_cast<long>(i) + 1) + ": " + spouses[k].role + " "
                                          + std::to_string(spouses[k].number) + " names no individual");
        }
        couples.push_back({vertex[0], vertex[1]});
    }
    return couples;
}
