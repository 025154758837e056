"""Ring-heavy society: N individuals in four generations, grouped in villages that mostly marry
among themselves, some cousins and some pairs of siblings marrying pairs of siblings; about one
marriage for every three individuals."""
import random

from society import Society

GENERATIONS = 4
VILLAGE_PEOPLE = 120         # individuals of one village in one generation
MARRY_IN_VILLAGE = 0.8       # chance that a spouse comes from the same village
MARRY_COUSIN = 0.06          # chance that a man marries a cousin when he has one
SIBLING_EXCHANGE = 0.05      # chance that the siblings of a couple marry each other too
MARRIED_SHARE = 2.0 / 3.0    # two spouses per marriage and one marriage per three individuals


def generation_sizes(n):
    weights = [1.0 + 0.1 * g for g in range(GENERATIONS)]
    sizes = [int(n * w / sum(weights)) for w in weights]
    sizes[-1] += n - sum(sizes)
    return sizes


def grandparents(p, people):
    result = set()
    for parent in (p.father, p.mother):
        if parent:
            q = people[parent]
            result.update(x for x in (q.father, q.mother) if x)
    return result


def marry_generation(rng, generation, society):
    """Marries about MARRIED_SHARE of one generation, men with women; returns the new couples."""
    people = society.people
    first_wedding = len(society.weddings)
    men = [p for p in generation if p.gender == 'm']
    women = [p for p in generation if p.gender == 'f']
    rng.shuffle(men)
    wanted = int(len(generation) * MARRIED_SHARE / 2)
    free_women = {p.number: p for p in women}
    by_village = {}
    for w in women:
        by_village.setdefault(w.village, []).append(w)

    def married():
        return len(society.weddings) - first_wedding

    def take(woman, man):
        del free_women[woman.number]
        society.marry(man, woman)

    def pick(pool):
        pool = [w for w in pool if w.number in free_women]
        return rng.choice(pool) if pool else None

    for man in men:
        if married() >= wanted or not free_women:
            break
        if man.spouse:
            continue
        woman = None
        ancestors = grandparents(man, people)
        if ancestors and rng.random() < MARRY_COUSIN:
            woman = pick([w for w in women if grandparents(w, people) & ancestors
                          and w.father != man.father])
        if woman is None and rng.random() < MARRY_IN_VILLAGE:
            woman = pick(by_village.get(man.village, []))
        if woman is None:
            woman = pick(list(free_women.values()))
        if woman is None:
            break
        take(woman, man)
        if man.father and woman.father and rng.random() < SIBLING_EXCHANGE:
            # his sister marries her brother
            sister = pick([w for w in women if w.father == man.father and w is not woman])
            brother = next((m for m in men if m.father == woman.father and m is not man and not m.spouse), None)
            if sister and brother and married() < wanted:
                take(sister, brother)
    return society.weddings[first_wedding:]


def build(n, seed):
    rng = random.Random(seed)
    society = Society()
    previous_couples = []
    for g, size in enumerate(generation_sizes(n)):
        generation = []
        for _ in range(size):
            gender = rng.choice('mf')
            if previous_couples:
                father, mother = rng.choice(previous_couples)
                village = society.people[father].village if rng.random() < 0.5 else society.people[mother].village
                generation.append(society.add(gender, g, village, father, mother))
            else:
                generation.append(society.add(gender, g, rng.randrange(max(1, size // VILLAGE_PEOPLE))))
        previous_couples = marry_generation(rng, generation, society)
    return society
