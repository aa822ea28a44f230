// The command-line client as a user runs it: arguments, exit status and UTF-8 output.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/unit/tverb_fixture.h"

namespace {

struct Result {
    int Status = -1;
    std::string Out;
};

class CliTest : public LexiconFixture {
protected:
    // Runs the client with the given arguments (already quoted for the shell).
    Result Run(const std::string& arguments, const std::string& input = "") {
        std::string command = std::string(PARADIGMER_BIN_DIR) + "/paradigmer " + arguments;
        if (!input.empty()) {
            const auto file = Folder / "input.txt";
            std::ofstream(file, std::ios::binary) << input;
            command += " < '" + file.string() + "'";
        }
        command += " 2>/dev/null";
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) return r;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            r.Out.append(buffer, n);
        const int status = ::pclose(pipe);
        r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    // Runs the client with the given redirections of its input and output; Out is what it
    // wrote on standard error.
    Result RunRedirected(const std::string& arguments, const std::string& redirections) {
        const auto errors = Folder / "stderr.txt";
        const std::string command = std::string(PARADIGMER_BIN_DIR) + "/paradigmer " + arguments +
                                    " " + redirections + " 2>'" + errors.string() + "'";
        Result r;
        const int status = std::system(command.c_str());
        r.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream in(errors, std::ios::binary);
        r.Out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return r;
    }
    std::string Db() const { return "--db '" + LexiconPath() + "' "; }
};

TEST_F(CliTest, WrongArgumentsGiveExitStatusTwo) {
    WriteLexicon();
    const char* wrong[] = {"",
                           "nonsense",
                           "count",
                           "count 1 2",
                           "inflect hablar x 0",
                           "inflect hablar 1",
                           "verbs 1",
                           "--db",
                           "--frobnicate count 1",
                           "--opt optNoSuch=1 count 1",
                           "--opt optLEsp_pronoun=yes count 1",
                           "--opt =1 count 1",
                           "batch extra"};
    for (const char* arguments : wrong)
        EXPECT_EQ(Run(Db() + arguments).Status, 2) << arguments;
}

TEST_F(CliTest, HelpListsEveryCommand) {
    const Result r = Run("--help");
    EXPECT_EQ(r.Status, 0);
    for (const char* command : {"inflect VERB LANG TENSE [PERSON]", "pronoun VERB LANG TENSE",
                                "exists VERB LANG", "type VERB LANG", "footnote VERB LANG",
                                "verbs LANG TYPE [COUNT]", "count LANG", "verb LANG ID",
                                "language LANG", "translate LANG LANG2 VERB", "tenses LANG",
                                "infinitive FORM LANG", "table VERB LANG", "batch", "--db FILE",
                                "--opt NAME=VALUE"})
        EXPECT_NE(r.Out.find(command), std::string::npos) << command;
}

TEST_F(CliTest, LexiconCommands) {
    WriteLexicon();
    const std::pair<const char*, const char*> cases[] = {
        {"count 1", "6\n"},
        {"verb 1 2", "beber\n"},
        {"verbs 1 1 3", "amar;cantar;dar\n"},
        {"verbs 1 1", "amar;cantar;dar;hablar\n"},
        {"exists vivir 1", "true\n"},
        {"exists vivar 1", "false\n"},
        {"language 1", "Espa\xC3\xB1ol\n"},       // UTF-8
        {"language 3", "Fran\xC3\xA7" "ais\n"},
        {"tenses 19", "\n"},
        {"count 300", "0\n"},
        {"infinitive 'ha/blo' 1", "hablar[-->100%]\n"}, // a separator of the analysis: unknown
    };
    for (const auto& [arguments, expected] : cases) {
        const Result r = Run(Db() + arguments);
        EXPECT_EQ(r.Status, 0) << arguments;
        EXPECT_EQ(r.Out, expected) << arguments;
    }
}

// Turkish lexicon verbs come out in the language's letters (UTF-8), not in engine letters.
TEST_F(CliTest, TurkishLexiconCommandsGiveTurkishLetters) {
    WriteLexicon({{31, "Turkish", {{"ISInmak", 11, ""}, {"daGItmak", 11, ""}}}});
    const std::pair<const char*, const char*> cases[] = {
        {"verb 31 1", "\xC4\xB1\xC5\x9F\xC4\xB1nmak\n"},
        {"verbs 31 11", "\xC4\xB1\xC5\x9F\xC4\xB1nmak;da\xC4\x9F\xC4\xB1tmak\n"},
        // The nearest lexicon verb first, then the guess from the form itself.
        {"infinitive 'da\xC4\x9F\xC4\xB1" "a' 31",
         "da\xC4\x9F\xC4\xB1tmak[-->100%]\nda\xC4\x9F\xC4\xB1" "amak[50%]\n"},
    };
    for (const auto& [arguments, expected] : cases) {
        const Result r = Run(Db() + arguments);
        EXPECT_EQ(r.Status, 0) << arguments;
        EXPECT_EQ(r.Out, expected) << arguments;
    }
}

TEST_F(CliTest, BatchAnswersEveryLineInOrder) {
    WriteLexicon();
    const Result r = Run(Db() + "batch", "amar\t1\t0\t0\nnot a request\nx\t300\t0\t1\r\nx\t1\t0\n");
    EXPECT_EQ(r.Status, 1); // malformed lines are reported
    int lines = 0;
    for (char c : r.Out) lines += c == '\n';
    EXPECT_EQ(lines, 4);
}

// Exactly four fields: an empty fifth is refused like any other; blank lines are no requests.
TEST_F(CliTest, BatchFieldsAndBlankLines) {
    WriteLexicon();
    struct Case {
        const char* input;
        int status;
        const char* out;
    } cases[] = {
        {"amar\t1\t0\t1\t\n", 1, "\n"},
        {"amar\t1\t0\t1\tx\n", 1, "\n"},
        {"amar\t1\t0\t1\t\r\n", 1, "\n"},
        {"\namar\t1\t0\t1\n\r\n\namar\t1\t0\t2\n\n", 0, nullptr},
    };
    const Result plain = Run(Db() + "batch", "amar\t1\t0\t1\namar\t1\t0\t2\n");
    ASSERT_EQ(plain.Status, 0);
    for (const Case& c : cases) {
        const Result r = Run(Db() + "batch", c.input);
        EXPECT_EQ(r.Status, c.status) << c.input;
        EXPECT_EQ(r.Out, c.out ? c.out : plain.Out) << c.input;
    }
}

// Numbers are an optional "-" and decimal digits within 32 bits; anything else is a malformed
// line, however close to a number it looks.
TEST_F(CliTest, BatchNumbers) {
    WriteLexicon();
    const Result first = Run(Db() + "batch", "amar\t1\t0\t1\n");
    ASSERT_EQ(first.Status, 0);
    struct Case {
        const char* input;
        int status;
        const char* out; // nullptr: the answer of amar's first person
    } cases[] = {
        {"amar\t001\t0\t1\n", 0, nullptr},
        {"amar\t1\t-0\t1\n", 0, nullptr},
        {"amar\t-2147483648\t0\t1\n", 0, "\n"},
        {"amar\t2147483647\t0\t1\n", 0, "\n"},
        {"amar\t+1\t0\t1\n", 1, "\n"},
        {"amar\t-\t0\t1\n", 1, "\n"},
        {"amar\t1\t0\t1a\n", 1, "\n"},
        {"amar\t1 \t0\t1\n", 1, "\n"},
        {"amar\t1\t2147483648\t1\n", 1, "\n"},
        {"amar\t1\t0\t-2147483649\n", 1, "\n"},
        {"amar\t99999999999999999999\t0\t1\n", 1, "\n"},
        {"amar\t\xD9\xA1\t0\t1\n", 1, "\n"}, // an Arabic-Indic digit one
        {"amar\t1\t\t1\n", 1, "\n"},
        {"amar\t1\t0\t\n", 1, "\n"},
        {"amar\t1\t0\n", 1, "\n"},
    };
    for (const Case& c : cases) {
        const Result r = Run(Db() + "batch", c.input);
        EXPECT_EQ(r.Status, c.status) << c.input;
        EXPECT_EQ(r.Out, c.out ? c.out : first.Out) << c.input;
    }
}

// A request line gives what `inflect` gives for the same verb and numbers, whether it is read
// the short way (a verb without tabs, three short digit runs) or the checked way.
TEST_F(CliTest, BatchAnswersAsInflectDoes) { // on the bundled lexicon
    const struct {
        const char* line;
        const char* arguments; // of inflect
    } cases[] = {
        {"amar\t1\t0\t1", "amar 1 0 1"},
        {"amar\t1\t0\t0", "amar 1 0 0"},
        {"amar\t000000001\t00\t0000000001", "amar 1 0 1"}, // nine digits, then ten
        {"amar\t-1\t0\t1", "amar -1 0 1"},
        {"\xC4\xB1\xC5\x9F\xC4\xB1nmak\t31\t0\t0", "'\xC4\xB1\xC5\x9F\xC4\xB1nmak' 31 0 0"},
        {"\xC4\xB1\xC5\x9F\xC4\xB1nmak\t31\t0\t-0", "'\xC4\xB1\xC5\x9F\xC4\xB1nmak' 31 0 0"},
        {"\t1\t0\t0", "'' 1 0 0"},
        // The verb is read a word of eight bytes at a time: a letter past the first word, in
        // the word that holds the tab, and a tab that starts a word.
        {"zusammenf\xC3\xBCgen\t22\t0\t0", "'zusammenf\xC3\xBCgen' 22 0 0"},
        {"zusammenarbeiten\t22\t0\t0", "zusammenarbeiten 22 0 0"},
        // The same letters in another language are that language's text (Romanian spells
        // some of its letters its own way).
        {"\xC3\xAEnv\xC4\x83\xC5\xA3" "a\t1\t0\t0", "'\xC3\xAEnv\xC4\x83\xC5\xA3" "a' 1 0 0"},
        {"\xC3\xAEnv\xC4\x83\xC5\xA3" "a\t5\t0\t0", "'\xC3\xAEnv\xC4\x83\xC5\xA3" "a' 5 0 0"},
        {"\xC3\xAEnv\xC4\x83\xC5\xA3" "a\t1\t0\t0", "'\xC3\xAEnv\xC4\x83\xC5\xA3" "a' 1 0 0"},
    };
    // Each line alone, then all of them in one batch: a line's answer does not depend on the
    // lines before it.
    std::string lines, answers;
    for (const auto& c : cases) {
        const Result inflect = Run("inflect " + std::string(c.arguments));
        ASSERT_EQ(inflect.Status, 0) << c.arguments;
        const Result batch = Run("batch", std::string(c.line) + "\n");
        EXPECT_EQ(batch.Status, 0) << c.line;
        EXPECT_EQ(batch.Out, inflect.Out) << c.line;
        lines += std::string(c.line) + "\n";
        answers += inflect.Out;
    }
    const Result all = Run("batch", lines);
    EXPECT_EQ(all.Status, 0);
    EXPECT_EQ(all.Out, answers);
}

// The input is read in blocks: lines that cross a block's end, a line longer than a block and
// an unended last line are each answered as they would be alone.
TEST_F(CliTest, BatchLinesAcrossReadBlocks) {
    WriteLexicon();
    const std::string line = "amar\t1\t0\t1";
    const Result one = Run(Db() + "batch", line + "\n");
    ASSERT_EQ(one.Status, 0);
    const std::string longVerb(70000, 'a');
    const Result longOne = Run(Db() + "inflect " + longVerb + " 1 0 1");
    ASSERT_EQ(longOne.Status, 0);
    std::string input, expected;
    for (int i = 0; i < 12000; ++i) input += line + "\n", expected += one.Out;
    input += longVerb + "\t1\t0\t1\n", expected += longOne.Out;
    for (int i = 0; i < 100; ++i) input += line + "\r\n", expected += one.Out;
    input += line, expected += one.Out;
    const Result all = Run(Db() + "batch", input);
    EXPECT_EQ(all.Status, 0);
    EXPECT_EQ(all.Out, expected);
}

// A client that keeps the pipe open gets each answer before it sends the next request.
TEST_F(CliTest, BatchAnswersEachLineWhileThePipeStaysOpen) {
    WriteLexicon();
    const std::string requests[] = {"amar\t1\t0\t1\n", "amar\t1\t0\t2\n"};
    int toChild[2], fromChild[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(fromChild), 0);
    const std::string cli = std::string(PARADIGMER_BIN_DIR) + "/paradigmer";
    const std::string db = LexiconPath();
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(toChild[0], STDIN_FILENO);
        ::dup2(fromChild[1], STDOUT_FILENO);
        for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) ::close(fd);
        ::execl(cli.c_str(), cli.c_str(), "--db", db.c_str(), "batch", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    for (const std::string& request : requests) {
        const std::string expected = Run(Db() + "batch", request).Out;
        ASSERT_FALSE(expected.empty());
        ASSERT_EQ(::write(toChild[1], request.data(), request.size()),
                  static_cast<ssize_t>(request.size()));
        std::string answer;
        while (answer.find('\n') == std::string::npos) {
            pollfd ready{fromChild[0], POLLIN, 0};
            if (::poll(&ready, 1, 10'000) != 1) break; // no answer within the bound
            char buffer[4096];
            const ssize_t n = ::read(fromChild[0], buffer, sizeof buffer);
            if (n <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(n));
        }
        EXPECT_EQ(answer, expected) << request;
        if (answer != expected) break;
    }
    ::close(toChild[1]);
    ::close(fromChild[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Output that cannot be written, or input that cannot be read, is an error with a message.
TEST_F(CliTest, LostOutputAndUnreadableInputFail) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    WriteLexicon();
    const auto input = Folder / "batch.txt";
    std::ofstream(input, std::ios::binary) << "amar\t1\t0\t1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"batch", "< '" + input.string() + "' > /dev/full"},
        {"inflect amar 1 0", "> /dev/full"},
        {"table amar 1", "> /dev/full"},
        {"tenses 1", "> /dev/full"},
        {"count 1", "> /dev/full"},
        {"infinitive amo 1", "> /dev/full"},
        {"--help", "> /dev/full"},
        {"batch", "< / > /dev/null"},
    };
    for (const auto& [arguments, redirections] : cases) {
        const std::string command = arguments == "--help" ? arguments : Db() + arguments;
        const Result r = RunRedirected(command, redirections);
        EXPECT_NE(r.Status, 0) << arguments << " " << redirections;
        EXPECT_NE(r.Out.find("paradigmer: cannot "), std::string::npos) << arguments << ": " << r.Out;
    }
}

TEST_F(CliTest, TableFollowsTheTenseTree) {
    WriteLexicon();
    const Result r = Run(Db() + "table amar 1");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out.rfind("amar (Espa\xC3\xB1ol)\nNominal forms\n  20: ", 0), 0u) << r.Out;
    // Headings and their children at their depth.
    EXPECT_NE(r.Out.find("\nIndicative\n  Present\n    0: "), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nSubjunctive\n  Present\n    1: "), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nConditional\n  7: "), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("\nImperative\n  8: "), std::string::npos) << r.Out;
}

TEST_F(CliTest, TableJoinsAnElidedPronounBeforeTheMark) {
    // The bundled lexicon: an impersonal verb's first person is shown as not in use.
    const Result r = Run("table 'se \xC3\xAEnt\xC3\xA2mpla' 5");
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("10: _m-am \xC3\xAEnt\xC3\xA2mplat\n"), std::string::npos) << r.Out;
    EXPECT_EQ(r.Out.find("m-_"), std::string::npos) << r.Out;
}

TEST_F(CliTest, TableSpreadsAPronounsAlternatives) {
    // The bundled lexicon: Sardinian eo;deo before a single form.
    const Result r = Run("table abitare 12");
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Out.find("0: eo abito;deo abito\n"), std::string::npos) << r.Out;
}

TEST_F(CliTest, MissingLexiconIsNoCrash) {
    const Result r = Run(Db() + "count 1");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(r.Out, "0\n");
}

} // namespace
