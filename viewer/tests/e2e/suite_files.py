"""Reads the drawing GML file and a ring vis file as the tests need them."""


class Drawing:
    def __init__(self, path):
        with open(path) as f:
            words = f.read().split()
        self.nodes = []  # dicts: id, label, x, y, type
        self.edges = []  # dicts: source, target, points [(x, y)]
        i = 0
        while i < len(words):
            if words[i] == 'node':
                block, i = self._block(words, i + 1)
                self.nodes.append({'id': int(block[block.index('id') + 1]),
                                   'label': int(block[block.index('label') + 1].strip('"')),
                                   'x': float(block[block.index('x') + 1]),
                                   'y': float(block[block.index('y') + 1]),
                                   'type': block[block.index('type') + 1].strip('"')})
            elif words[i] == 'edge':
                block, i = self._block(words, i + 1)
                points = [(float(block[j + 3]), float(block[j + 5])) for j, w in enumerate(block) if w == 'point']
                self.edges.append({'source': int(block[block.index('source') + 1]),
                                   'target': int(block[block.index('target') + 1]), 'points': points})
            else:
                i += 1

    @staticmethod
    def _block(words, i):
        """The words of the bracketed block that starts at words[i] == '['; the index after it."""
        depth, start = 0, i
        while True:
            depth += {'[': 1, ']': -1}.get(words[i], 0)
            i += 1
            if depth == 0:
                return words[start:i], i

    def node(self, label):
        return next(n for n in self.nodes if n['label'] == label)

    def centre(self, label):
        n = self.node(label)
        return n['x'], n['y']

    def edge_between(self, a, b):
        ia, ib = self.node(a)['id'], self.node(b)['id']
        return next((e for e in self.edges if {e['source'], e['target']} == {ia, ib}), None)

    def first_segment(self, edge):
        if not edge['points']:
            return (self.nodes[edge['source']]['x'], self.nodes[edge['source']]['y']), \
                   (self.nodes[edge['target']]['x'], self.nodes[edge['target']]['y'])
        return edge['points'][0], edge['points'][1]


def read_rings(path):
    """Rings of a ring vis file: dicts with 'marriages' [(a, b), ...], 'ends' (the chain ends and
    junctions by their labels in the file: {'s1': 1, 'u': 5, ...}) and 'walk' [numbers]."""
    with open(path) as f:
        lines = f.read().split('\n')
    rings = []
    for k in range(1, len(lines) - 2, 3):
        spouses = [int(w) for w in lines[k].split() if w != '-']
        ends = lines[k + 1].split()
        rings.append({'marriages': list(zip(spouses[0::2], spouses[1::2])),
                      'ends': {name: int(number) for name, number in zip(ends[0::2], ends[1::2])},
                      'walk': [int(w) for w in lines[k + 2].split()]})
    return rings
