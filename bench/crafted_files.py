"""Drawing and ring vis files written directly, for the viewer's benchmark: individual numbers
chosen to defeat a lookup, and a ring file damaged to make a reader hold more than it keeps."""

GOLDEN = 0x9E3779B9  # the multiplier of Fibonacci hashing
ONE_CHAIN = pow(GOLDEN, -1, 1 << 32)  # k * ONE_CHAIN * GOLDEN is k: one run of slots of such a hash


def signed(number):
    """A number modulo 2^32 as an int."""
    number %= 1 << 32
    return number - (1 << 32) if number >= 1 << 31 else number


def one_chain_numbers(count):
    return [signed((k + 1) * ONE_CHAIN) for k in range(count)]


def spread_numbers(count):
    return [1000 * (k + 1) for k in range(count)]


def write_drawing(path, numbers):
    """A drawing in the layout builder's format: a node per number on rows of 100, no edges."""
    with open(path, 'w') as f:
        f.write('Creator "ogdf::GraphAttributes::writeGML"\ngraph [\n  directed 1\n')
        for k, number in enumerate(numbers):
            f.write('  node [\n    id %d\n    template "KL S1 1900 1950"\n    label "%d"\n    graphics [\n'
                    '      x %#.10g\n      y %#.10g\n      w 30.00000000\n      h 30.00000000\n'
                    '      fill "#ADD8E6"\n      line "#4682b4"\n      pattern "1"\n      stipple 1\n'
                    '      lineWidth 2.000000000\n      type "rectangle"\n      width 1.0\n    ]\n  ]\n'
                    % (k, number, 40.0 * (k % 100), 50.0 * (k // 100)))
        f.write(']\n')


def write_a2c2_rings(path, numbers, megabytes):
    """A2C2 rings over the numbers, about `megabytes` of them, each number looked up in turn."""
    size = megabytes * 1000000
    written = 0
    k = 0
    with open(path, 'w') as f:
        f.write('A2C2\n')
        while written < size:
            m = [numbers[(k + i) % len(numbers)] for i in range(6)]
            ring = ('%d - %d %d - %d\ns1 %d u %d v %d s2 %d x %d y %d\n%d %d %d %d %d %d \n'
                    % (m[0], m[1], m[2], m[3], m[4], m[0], m[2], m[5], m[3], m[1],
                       m[0], m[4], m[2], m[3], m[5], m[1]))
            f.write(ring)
            written += len(ring)
            k += 6


def write_walk_without_stop(path, megabytes):
    """An A1C1 ring whose walk line lacks its stop value, then lines of numbers."""
    line = ' '.join('%04d' % (k % 5 + 1) for k in range(20)) + ' \n'
    with open(path, 'w') as f:
        f.write('A1C1\n5 - 6\ns1 1 u 5 v 6\n0005 0003\n')
        f.write(line * (megabytes * 1000000 // len(line)))
