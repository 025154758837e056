#include "ed_with_cla.h"

#include <cstdio>
#include <cstdlib>
#include <new>
#include <unordered_map>

void stop_on_failed_check(const char* condition, const std::string& where) {
  std::fflush(stdout);
  std::fprintf(stderr, "stratoplot: check failed: %s (%s)\n", condition, where.c_str());
  std::exit(EXIT_FAILURE);
}

namespace {

const char* const kCountCheck = "fscanf (arq, \"%d \", &n) == 1";
const char* const kRecordCheck =
    "fscanf (arq, \"%d %c %d %d %s %s %d %d \", &individuo, &sexo, &pai, &mae, cla, subcla, "
    "&nasc, &morte) == 8";
const char* const kQuoteCheck = "strchr (cla, '\"') == NULL && strchr (subcla, '\"') == NULL";

struct society_record {
  int individuo = 0;
  char sexo = '-';
  int pai = 0;
  int mae = 0;
  std::string cla;
  std::string subcla;
  int nasc = 0;
  int morte = 0;
};

template <typename T>
T* allocate(int n) {
  T* block = new (std::nothrow) T[n];
  if (block == nullptr) {
    stop_on_failed_check("memory obtained", "digraph of " + std::to_string(n) + " individuals");
  }
  return block;
}

std::string file_place(const std::string& name) { return "file \"" + name + "\""; }

std::string record_place(const std::string& name, int vertex) {
  return file_place(name) + ", record " + std::to_string(vertex + 1);
}

// Reads one eight-field record; codes of any length are taken whole.
bool read_record(FILE* arq, society_record& r) {
  char* cla = nullptr;
  char* subcla = nullptr;
  const int fields = std::fscanf(arq, "%d %c %d %d %ms %ms %d %d ", &r.individuo, &r.sexo, &r.pai,
                                 &r.mae, &cla, &subcla, &r.nasc, &r.morte);
  r.cla = cla != nullptr ? cla : "";
  r.subcla = subcla != nullptr ? subcla : "";
  std::free(cla);
  std::free(subcla);
  return fields == 8;
}

// g, when given, is released before a stop.
int read_count(FILE* arq, digraph* g, const std::string& name) {
  int n = 0;
  if (std::fscanf(arq, "%d ", &n) != 1) {
    std::fclose(arq);
    if (g != nullptr) DIGRAPHdestroy(g);
    stop_on_failed_check(kCountCheck, file_place(name));
  }
  return n;
}

void read_record_or_stop(FILE* arq, digraph* g, society_record& r, const std::string& name, int i) {
  if (!read_record(arq, r)) {
    std::fclose(arq);
    DIGRAPHdestroy(g);
    stop_on_failed_check(kRecordCheck, record_place(name, i));
  }
}

}  // namespace

digraph* DIGRAPHinit(int n) {
  digraph* g = new digraph{};
  g->num_vertices = n;
  g->num_arcs = 0;
  if (n <= 0) return g;
  // One zeroed block for the n-by-n matrix: calloc checks the size product,
  // and untouched pages cost no memory.
  int* cells = static_cast<int*>(std::calloc(static_cast<size_t>(n) * static_cast<size_t>(n), sizeof(int)));
  if (cells == nullptr) {
    stop_on_failed_check("memory obtained", "adjacency matrix of " + std::to_string(n) + " individuals");
  }
  g->adj = allocate<int*>(n);
  for (int i = 0; i < n; ++i) g->adj[i] = cells + static_cast<size_t>(i) * static_cast<size_t>(n);
  g->vertex_id = allocate<int>(n);
  g->vertex_sexo = allocate<char>(n);
  g->vertex_cla = allocate<std::string>(n);
  g->vertex_subcla = allocate<std::string>(n);
  g->vertex_nasc = allocate<int>(n);
  g->vertex_morte = allocate<int>(n);
  return g;
}

void DIGRAPHdestroy(digraph* g) {
  if (g->num_vertices > 0) {
    std::free(g->adj[0]);
    delete[] g->adj;
    delete[] g->vertex_id;
    delete[] g->vertex_sexo;
    delete[] g->vertex_cla;
    delete[] g->vertex_subcla;
    delete[] g->vertex_nasc;
    delete[] g->vertex_morte;
  }
  delete g;
}

int find_id(const digraph* g, int id) {
  for (int v = 0; v < g->num_vertices; ++v) {
    if (g->vertex_id[v] == id) return v;
  }
  return -1;
}

void DIGRAPHinsertA(digraph* g, int v, int w) {
  if (v == w || g->adj[v][w] == 1) return;
  g->adj[v][w] = 1;
  ++g->num_arcs;
}

digraph* DIGRAPHcreate_with_cla(const std::string& name) {
  FILE* arq = std::fopen(name.c_str(), "r");
  if (arq == nullptr) stop_on_failed_check("arq != NULL", file_place(name));

  const int n = read_count(arq, nullptr, name);
  digraph* g = DIGRAPHinit(n);
  society_record r;

  // First pass: the individuals themselves; the first vertex of each number
  // is the one that every lookup finds.
  std::unordered_map<int, int> first_vertex;
  if (n > 0) first_vertex.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    read_record_or_stop(arq, g, r, name, i);
    if (r.cla.find('"') != std::string::npos || r.subcla.find('"') != std::string::npos) {
      std::fclose(arq);
      DIGRAPHdestroy(g);
      stop_on_failed_check(kQuoteCheck, record_place(name, i));
    }
    g->vertex_id[i] = r.individuo;
    g->vertex_sexo[i] = r.sexo;
    g->vertex_cla[i] = r.cla;
    g->vertex_subcla[i] = r.subcla;
    g->vertex_nasc[i] = r.nasc;
    g->vertex_morte[i] = r.morte;
    first_vertex.emplace(r.individuo, i);
  }

  // Second pass: the arcs, so that a parent may stand anywhere in the file.
  std::rewind(arq);
  read_count(arq, g, name);
  const auto vertex_of = [&first_vertex](int number) {
    const auto found = first_vertex.find(number);
    return found == first_vertex.end() ? -1 : found->second;
  };
  for (int i = 0; i < n; ++i) {
    read_record_or_stop(arq, g, r, name, i);
    const int child = vertex_of(r.individuo);
    const int father = r.pai == 0 ? -2 : vertex_of(r.pai);
    const int mother = r.mae == 0 ? -2 : vertex_of(r.mae);
    if (child == -1 || father == -1 || mother == -1) {
      std::printf("%d %d %d ERRO na montagem do Grafo.\n", child, father, mother);
      std::fclose(arq);
      DIGRAPHdestroy(g);
      std::exit(EXIT_FAILURE);
    }
    if (father != -2) DIGRAPHinsertA(g, father, child);
    if (mother != -2) DIGRAPHinsertA(g, mother, child);
  }
  std::fclose(arq);
  return g;
}
