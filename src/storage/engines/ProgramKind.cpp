// The kinds of programs an engine package holds, told by their first bytes (ELF or PE, which
// processor, how wide), and the choice of the engine to start among them.
#include "storage/engines/ProgramKind.h"

#include <cstddef>
#include <cstdint>

namespace quintrix {

namespace {

// Tells from a program's first bytes whether this machine can start it, and picks one engine out
// of a package's programs. ProgramKindOf compares the processor number in the ELF or PE header
// with the constants for the processor this code is built for. Rank puts the resulting kinds in
// order, and ChooseEngine takes the highest. Le16 and Le32 do not check bounds, so their callers
// must test the length first.
std::uint16_t Le16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

std::uint32_t Le32(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint32_t>(Le16(bytes, at)) |
           static_cast<std::uint32_t>(Le16(bytes, at + 2)) << 16;
}

// This machine's processor as ELF (e_machine) and PE (Machine) name it, and its 32-bit
// counterpart's; 0 where there is none.
#if defined(__x86_64__)
constexpr std::uint16_t ElfMachine = 62, Elf32Machine = 3;
constexpr std::uint16_t PeMachine = 0x8664, Pe32Machine = 0x014C;
#elif defined(__i386__)
constexpr std::uint16_t ElfMachine = 3, Elf32Machine = 0;
constexpr std::uint16_t PeMachine = 0x014C, Pe32Machine = 0;
#elif defined(__aarch64__)
constexpr std::uint16_t ElfMachine = 183, Elf32Machine = 40;
constexpr std::uint16_t PeMachine = 0xAA64, Pe32Machine = 0;
#else
// With no known processor all four are 0, and the tests for machine != 0 below then make every
// recognised program OtherMachine.
constexpr std::uint16_t ElfMachine = 0, Elf32Machine = 0;
constexpr std::uint16_t PeMachine = 0, Pe32Machine = 0;
#endif

}  // namespace

namespace package {

int Rank(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Linux:
            return 4;
        case ProgramKind::Linux32:
            return 3;
        case ProgramKind::Windows:
            return 2;
        case ProgramKind::Windows32:
            return 1;
        case ProgramKind::NotAProgram:
        case ProgramKind::OtherMachine:
            break;
    }
    return 0;
}

std::string KindText(ProgramKind kind) {
    switch (kind) {
        case ProgramKind::Linux:
            return "a Linux program";
        case ProgramKind::Linux32:
            return "a 32-bit Linux program";
        case ProgramKind::Windows:
            return "a Windows program";
        case ProgramKind::Windows32:
            return "a 32-bit Windows program";
        case ProgramKind::OtherMachine:
            return "a program for another processor";
        case ProgramKind::NotAProgram:
            break;
    }
    return "not a program";
}

}  // namespace package

using package::Rank;

ProgramKind ProgramKindOf(std::string_view head) {
    // The processor number lies in bytes 18 and 19, hence at least 20 bytes. The literal is in two
    // pieces because "\x7FE" would be read as one longer hex escape.
    if (head.size() >= 20 && head.substr(0, 4) ==
                                 "\x7F"
                                 "ELF") {
        const unsigned char width = static_cast<unsigned char>(head[4]);
        const unsigned char order = static_cast<unsigned char>(head[5]);
        std::uint16_t machine = Le16(head, 18);
        // A big-endian file stores 21 as 00 15, which Le16 reads as 0x1500; the swap gives 0x0015
        // again.
        if (order == 2) machine = static_cast<std::uint16_t>(machine >> 8 | machine << 8);
        // The width must fit this build's pointers too: on x86-64, machine 62 with width 1 ends as
        // OtherMachine.
        if (machine != 0 && machine == ElfMachine && width == (sizeof(void*) == 8 ? 2 : 1))
            return ProgramKind::Linux;
        if (machine != 0 && machine == Elf32Machine && width == 1) return ProgramKind::Linux32;
        return ProgramKind::OtherMachine;
    }
    if (head.size() >= 0x40 && head.substr(0, 2) == "MZ") {
        const std::uint32_t pe = Le32(head, 0x3C);
        // Room is needed for the 4-byte signature and the 2-byte machine. Subtracting from the
        // size, which is at least 0x40 here, cannot wrap, whereas adding to an offset taken from
        // the file could. A header beyond the end of head counts as no program.
        if (pe > head.size() - 6 || head.substr(pe, 4) != std::string_view("PE\0\0", 4))
            return ProgramKind::NotAProgram;
        const std::uint16_t machine = Le16(head, pe + 4);
        if (machine != 0 && machine == PeMachine) return ProgramKind::Windows;
        if (machine != 0 && machine == Pe32Machine) return ProgramKind::Windows32;
        return ProgramKind::OtherMachine;
    }
    return ProgramKind::NotAProgram;
}

// Returns an index only when one program alone has the highest rank. Ranks 2, 2, 4 first tie, then
// the 4 clears the tie and index 2 wins; ranks 4, 2, 2 give index 0, as lower ranks are passed
// over.
std::optional<std::size_t> ChooseEngine(const std::vector<PackageProgram>& programs) {
    std::optional<std::size_t> best;
    bool tied = false;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const int rank = Rank(programs[i].Kind);
        if (rank == 0) continue;
        const int bestRank = best ? Rank(programs[*best].Kind) : 0;
        if (rank > bestRank) {
            best = i;
            tied = false;
        } else if (rank == bestRank) {
            tied = true;
        }
    }
    if (tied) return std::nullopt;
    return best;
}

}  // namespace quintrix
