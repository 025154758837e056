/*
 * Implements word_reader, which hands out white-space separated words from a fixed-size buffer,
 * plus leading_int, an atoi-like parse of one word. refill moves the unread tail to the front and
 * appends the next read. pass_blanks skips white space across refills, and read_word and read_int
 * then measure or parse a word in place and advance pos_ through take. take clears failure_ and
 * fail sets it, so why_failed describes the last call. Handed-out words point into text_, and the
 * next refill's memmove invalidates them.
 */
#include "word_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>

namespace {

// White space as the C locale's isspace has it: blank, \t, \n, \v, \f and \r.
bool is_blank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// The digits of text[from, size), at most nine, into `number`; where they stop.
std::size_t scan_digits(const char* text, std::size_t from, std::size_t size, int& number)
{
    number = 0;
    std::size_t pos = from;
    // Nine digits at most keep number within int, since 999999999 fits; a longer run stops here
    // and is left to the caller's slower path.
    while (pos < size && pos - from < 9 && is_digit(text[pos]))
        number = number * 10 + (text[pos++] - '0');
    return pos;
}

// std::from_chars takes no '+' sign; formatted input does.
std::string_view without_plus(std::string_view word)
{
    // A lone "+" is kept and fails as a number, and "+-5" keeps its plus so it fails rather than
    // reading as -5.
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    return word;
}

template <typename Number>
bool whole_number(std::string_view word, Number& value)
{
    word = without_plus(word);
    const char* end = word.data() + word.size();
    // stop == end requires the whole word to be the number: "12x" parses 12 but is rejected.
    auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

word_reader::~word_reader()
{
    if (fd_ >= 0)
        close(fd_);
}

file_opening word_reader::open(const char* file_name, std::size_t longest_word, std::size_t block)
{
    if (fd_ >= 0)
        close(fd_);
    // Reset first, so after a failed open file_done_ is set and every read fails as ran_out.
    text_.reset();
    capacity_ = size_ = pos_ = 0;
    file_done_ = true;
    failure_ = failure::none;
    error_ = 0;
    const file_opening opening = open_regular_file(file_name, fd_);
    if (opening != file_opening::opened)
        return opening;
    text_.reset(new char[block]);
    capacity_ = block;
    longest_word_ = longest_word;
    file_done_ = false;
    // Reads the first block now; an empty file just leaves file_done_ set.
    refill();
    return opening;
}

bool word_reader::refill()
{
    if (file_done_)
        return false;
    // Callers come here with at most one unfinished word unread, shorter than the block.
    const std::size_t unread = size_ - pos_;
    // Keeping the unread tail at the front lets a word cut by the block end be completed by the
    // next read in one contiguous run.
    std::memmove(text_.get(), text_.get() + pos_, unread);
    pos_ = 0;
    size_ = unread;
    for (;;) {
        const ssize_t got = read(fd_, text_.get() + size_, capacity_ - size_);
        // A read cut short by a signal is retried rather than taken as the file's end.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // A count of 0 is the file's end and leaves error_ 0, while a negative count records
            // errno; either way file_done_ stops every later refill.
            error_ = got < 0 ? errno : 0;
            file_done_ = true;
            return false;
        }
        size_ += static_cast<std::size_t>(got);
        // One read per refill: a short read is accepted, and callers come back when they need
        // more.
        return true;
    }
}

template <bool note_line_ends>
bool word_reader::pass_blanks()
{
    bool newline = false;
    do {
        // Local copies: the compiler cannot know that the text's bytes leave them alone.
        const char* text = text_.get();
        const std::size_t size = size_;
        std::size_t pos = pos_;
        for (; pos < size; ++pos) {
            const char c = text[pos];
            // Spaces are tested first as the common case, so only other bytes pay for the is_blank
            // and line-end checks.
            if (c == ' ')
                continue;
            if (!is_blank(c))
                break;
            if (note_line_ends)
                newline |= c == '\n';
        }
        pos_ = pos;
    } while (pos_ == size_ && refill());
    return newline;
}

void word_reader::take(std::size_t length)
{
    pos_ += length;
    failure_ = failure::none;
}

bool word_reader::fail(failure why)
{
    failure_ = why;
    return false;
}

template <bool on_line>
bool word_reader::read_word(std::string_view& word)
{
    // For on_line reads, a line end among the blanks fails before any word is examined, with pos_
    // already past those blanks.
    if (pass_blanks<on_line>())
        return fail(failure::line_end);
    std::size_t length = 0;
    for (;;) {
        const char* text = text_.get() + pos_;
        const std::size_t buffered = size_ - pos_;
        // Scanning at most longest_word_ + 1 bytes is enough to tell that a word is too long.
        const std::size_t scan = std::min(buffered, longest_word_ + 1);
        while (length < scan && !is_blank(text[length]))
            ++length;
        if (length > longest_word_)
            return fail(failure::too_long);
        // A blank inside the buffer ends the word; a word reaching the buffer's end may go on in
        // the next block.
        if (length < buffered)
            break;
        if (!refill()) {  // the word goes on in the next block, or ends with the file
            if (error_ != 0)
                return fail(failure::read_error);
            // At the file's end the word is whatever was buffered, even with no blank after it.
            break;
        }
    }
    // Only blanks were left: ran_out, unless a read error cut the file short.
    if (length == 0)
        return fail(error_ != 0 ? failure::read_error : failure::ran_out);
    word = std::string_view(text_.get() + pos_, length);
    take(length);
    return true;
}

template bool word_reader::read_word<false>(std::string_view& word);
template bool word_reader::read_word<true>(std::string_view& word);

bool word_reader::skip(int count)
{
    std::string_view word;
    for (int i = 0; i < count; ++i)
        if (!next(word))
            return false;
    return true;
}

template <bool on_line>
bool word_reader::read_int(int& value)
{
    // The usual word, an optional minus and at most nine digits, is read in
    // one pass; any other word as next() reads it.
    if (pass_blanks<on_line>())
        return fail(failure::line_end);
    const char* text = text_.get();
    const std::size_t size = size_;
    const bool negative = pos_ < size && text[pos_] == '-';
    const std::size_t digits = pos_ + (negative ? 1 : 0);
    int number;
    const std::size_t pos = scan_digits(text, digits, size, number);
    // The fast path needs a blank right after the digits, or the file's true end. "  -42\n" takes
    // 3 bytes and gives -42; "42a", "+7", ten digits or digits at a block end that could go on
    // fall through to read_word.
    if (pos > digits && (pos < size ? is_blank(text[pos]) : file_done_ && error_ == 0)) {
        take(pos - pos_);
        value = negative ? -number : number;
        return true;
    }
    std::string_view word;
    if (!read_word<false>(word))  // the line was looked at above
        return false;
    // from_chars rejects values outside int, so "99999999999" fails as malformed.
    return whole_number(word, value) || fail(failure::malformed);
}

template bool word_reader::read_int<false>(int& value);
template bool word_reader::read_int<true>(int& value);

bool word_reader::next_ints_on_line(int stop, std::vector<int>& numbers)
{
    for (;;) {
        // The usual run, numbers of at most nine digits after spaces, is read in one tight loop;
        // anything else, a block's end included, as next_int_on_line reads it.
        const char* text = text_.get();
        const std::size_t size = size_;
        std::size_t pos = pos_;
        for (;;) {
            // Only spaces are skipped here; a tab or line end stops the fast loop so that
            // read_int<true> judges it.
            std::size_t start = pos;
            while (start < size && text[start] == ' ')
                ++start;
            int number;
            const std::size_t end = scan_digits(text, start, size, number);
            // Stops on no digits, including a leading '-', on digits touching the buffer's end, or
            // on digits not followed by a blank.
            if (end == start || end == size || !is_blank(text[end]))
                break;
            numbers.push_back(number);
            pos = end;
            // take runs only when stop is met; until then pos is local and pos_ still marks the
            // start of the run.
            if (number == stop) {
                take(pos - pos_);
                return true;
            }
        }
        // Commits the numbers read so far before the slow path reads one number, possibly
        // refilling; the fast loop then resumes on the new buffer.
        pos_ = pos;
        int number;
        if (!read_int<true>(number))
            return false;
        numbers.push_back(number);
        if (number == stop)
            return true;
    }
}

bool word_reader::next_real(double& value)
{
    std::string_view word;
    if (!next(word))
        return false;
    // For a double, from_chars takes its general format, so "1e3" and "-0.5" pass, and "+2.5" once
    // without_plus drops the plus.
    return whole_number(word, value) || fail(failure::malformed);
}

bool word_reader::end_of_line()
{
    // A newline is consumed and ends the line; other white space before it is passed, and the
    // first non-blank fails with pos_ left on it.
    do {
        for (; pos_ < size_; ++pos_) {
            const char c = text_[pos_];
            if (c == '\n') {
                take(1);
                return true;
            }
            if (!is_blank(c))
                return fail(failure::line_goes_on);
        }
    } while (refill());
    // A file ending before any newline fails as ran_out, even when the rest of the line held only
    // blanks.
    return fail(error_ != 0 ? failure::read_error : failure::ran_out);
}

bool word_reader::at_end()
{
    // Refills once the buffer is used up; true only if nothing more came and no error occurred, so
    // unread trailing blanks still make it false.
    return pos_ == size_ && !refill() && error_ == 0;
}

int leading_int(std::string_view word)
{
    std::size_t i = 0;
    while (i < word.size() && is_blank(word[i]))
        ++i;
    bool negative = false;
    if (i < word.size() && (word[i] == '+' || word[i] == '-'))
        negative = word[i++] == '-';
    // long long, capped at INT_MAX + 1 as digits come, so no digit run overflows; INT_MAX + 1 is
    // kept so that "-2147483648" negates to INT_MIN.
    long long value = 0;
    for (; i < word.size() && is_digit(word[i]); ++i) {
        value = value * 10 + (word[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    // Only the positive side needs clamping: "99999999999" gives INT_MAX, "-99999999999" gives
    // INT_MIN.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}
