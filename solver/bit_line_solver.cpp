#include "solver/bit_line_solver.h"

#include "solver/cell_bytes.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using TWord = std::uint64_t;
constexpr std::size_t WordBits = 64;

std::size_t WordsFor(std::size_t BitCount) {
    return (BitCount + WordBits - 1) / WordBits;
}

// The bits below Count in the last of the words of a Count-bit set.
TWord TopMask(std::size_t Count) {
    const std::size_t Rest = Count % WordBits;
    return Rest == 0 ? ~TWord{0} : (TWord{1} << Rest) - 1;
}

// Out[0..Words) = the bits of In from Offset on; In has a word to spare beyond them.
void Extract(const TWord* In, std::size_t Offset, std::size_t Words, TWord* Out) {
    const TWord* From = In + Offset / WordBits;
    const unsigned Shift = Offset % WordBits;
    if (Shift == 0) {
        std::copy(From, From + Words, Out);
        return;
    }
    for (std::size_t w = 0; w < Words; ++w)
        Out[w] = (From[w] >> Shift) | (From[w + 1] << (WordBits - Shift));
}

// The bits of Dest from Offset on |= Src[0..Words); Dest has a word to spare beyond them.
void OrAt(TWord* Dest, std::size_t Offset, const TWord* Src, std::size_t Words) {
    TWord* To = Dest + Offset / WordBits;
    const unsigned Shift = Offset % WordBits;
    if (Shift == 0) {
        for (std::size_t w = 0; w < Words; ++w)
            To[w] |= Src[w];
        return;
    }
    for (std::size_t w = 0; w < Words; ++w) {
        To[w] |= Src[w] << Shift;
        To[w + 1] |= Src[w] >> (WordBits - Shift);
    }
}

// A[d] &= A[d + Step], zeros beyond the last word.
void AndShiftedDown(TWord* A, std::size_t Words, std::size_t Step) {
    const std::size_t q = Step / WordBits;
    const unsigned r = Step % WordBits;
    for (std::size_t w = 0; w < Words; ++w) {
        const TWord Near = w + q < Words ? A[w + q] : 0;
        const TWord Far = w + q + 1 < Words ? A[w + q + 1] : 0;
        A[w] &= r == 0 ? Near : (Near >> r) | (Far << (WordBits - r));
    }
}

// A[d] |= A[d - Step], zeros before the first word.
void OrShiftedUp(TWord* A, std::size_t Words, std::size_t Step) {
    const std::size_t q = Step / WordBits;
    const unsigned r = Step % WordBits;
    for (std::size_t w = Words; w-- > 0;) {
        const TWord Near = w >= q ? A[w - q] : 0;
        const TWord Far = w >= q + 1 ? A[w - q - 1] : 0;
        A[w] |= r == 0 ? Near : (Near << r) | (Far >> (WordBits - r));
    }
}

TWord ReverseBits(TWord x) {
    x = __builtin_bswap64(x);
    x = ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    return x;
}

// The low bit of each byte of x, gathered: byte i gives bit i.
TWord GatherBytes(TWord x) {
    return (x * 0x0102040810204080ULL) >> 56;
}

// Eight bits spread over eight bytes: bit i gives byte i (0 or 1).
struct TSpreadTable {
    TWord Bytes[256];
    constexpr TSpreadTable() : Bytes() {
        for (unsigned v = 0; v < 256; ++v)
            for (unsigned i = 0; i < 8; ++i)
                if ((v >> i) & 1)
                    Bytes[v] |= TWord{1} << (8 * i);
    }
};
constexpr TSpreadTable Spread;

// The cells of one direction as bitsets: MayWhite has the cells that are not black and one
// white cell beyond the end, MayBlack the cells that are not white; zeros after, with words to
// spare for the widest window read.
struct TSide {
    std::vector<TWord> MayWhite;
    std::vector<TWord> MayBlack;

    // From the cell bytes (0 white, 1 gray, 2 black), eight at a time.
    void Build(const std::uint8_t* Line, std::size_t L, std::size_t Words) {
        MayWhite.assign(Words, 0);
        MayBlack.assign(Words, 0);
        constexpr TWord Low = 0x0101010101010101ULL;
        std::size_t p = 0;
        for (; p + 8 <= L; p += 8) {
            TWord v;
            std::memcpy(&v, Line + p, 8);
            const TWord Shift = p % WordBits;
            MayBlack[p / WordBits] |= GatherBytes((v | v >> 1) & Low) << Shift;
            MayWhite[p / WordBits] |= GatherBytes(~(v >> 1) & Low) << Shift;
        }
        for (; p < L; ++p) {
            const TWord Bit = TWord{1} << (p % WordBits);
            if (Line[p] != BlackCell)
                MayWhite[p / WordBits] |= Bit;
            if (Line[p] != WhiteCell)
                MayBlack[p / WordBits] |= Bit;
        }
        MayWhite[L / WordBits] |= TWord{1} << (L % WordBits);
    }

    // The mirror of Other's line of L cells: cell u here is cell L - 1 - u there.
    void Mirror(const TSide& Other, std::size_t L, std::size_t Words) {
        MayWhite.assign(Words, 0);
        MayBlack.assign(Words, 0);
        const std::size_t N = WordsFor(L);
        if (N == 0) {
            MayWhite[0] = 1;
            return;
        }
        const std::size_t Pad = N * WordBits - L;
        auto Reverse = [&](const std::vector<TWord>& From, std::vector<TWord>& To) {
            for (std::size_t w = 0; w < N; ++w)
                To[w] = ReverseBits(From[N - 1 - w] & (w == 0 ? TopMask(L) : ~TWord{0}));
            if (Pad != 0)
                for (std::size_t w = 0; w < N; ++w)
                    To[w] = (To[w] >> Pad) | (To[w + 1] << (WordBits - Pad));
        };
        Reverse(Other.MayWhite, MayWhite);
        Reverse(Other.MayBlack, MayBlack);
        MayWhite[L / WordBits] |= TWord{1} << (L % WordBits);
    }
};

struct TBitScratch {
    TSide Left, Right;
    std::vector<TWord> Ready; // (K + 1) rows from the left, N words each
    std::vector<TWord> Fits;  // K rows: cluster j fits at Lo(j) + d
    std::vector<TWord> Back, Seed, Mask, Rev, Wide;
    std::vector<TWord> White; // bit s: cell s - 1 can be white
    std::vector<TWord> Black; // bit p: cell p can be black
};
thread_local TBitScratch BitScratch;

// Fits[d] for d < W: the Length cells from Offset + d on may all be black (N words, masked).
void FitsAt(const TWord* MayBlack, std::size_t Offset, std::size_t Length, std::size_t W,
            std::size_t N, TWord* Fits, std::vector<TWord>& Wide) {
    if (Length <= 1) {
        Extract(MayBlack, Offset, N, Fits);
    } else if (W + Length - 1 <= WordBits) { // one word holds the window: no loops
        TWord Window;
        Extract(MayBlack, Offset, 1, &Window);
        for (std::size_t Have = 1; Have < Length;) {
            const std::size_t Step = std::min(Have, Length - Have);
            Window &= Window >> Step;
            Have += Step;
        }
        Fits[0] = Window;
    } else {
        const std::size_t Words = WordsFor(W + Length - 1);
        Wide.resize(std::max(Wide.size(), Words));
        Extract(MayBlack, Offset, Words, Wide.data());
        for (std::size_t Have = 1; Have < Length;) {
            const std::size_t Step = std::min(Have, Length - Have);
            AndShiftedDown(Wide.data(), Words, Step);
            Have += Step;
        }
        std::copy(Wide.data(), Wide.data() + N, Fits);
    }
    Fits[N - 1] &= TopMask(W);
}

// Row j + 1 from row j: Next = the closure of the starts Seed (those of Ready, Fits and the
// cell after the cluster may be white) along the cells that may be white from Lo(j + 1) on.
// False when the row is empty.
bool Advance(const TWord* Ready, const TWord* Fits, const TSide& Side, std::size_t LoNext,
             std::size_t W, std::size_t N, TWord* Next, TWord* Mask) {
    Extract(Side.MayWhite.data(), LoNext - 1, N, Next); // the cell after the cluster
    for (std::size_t w = 0; w < N; ++w)
        Next[w] &= Ready[w] & Fits[w];
    Extract(Side.MayWhite.data(), LoNext, N, Mask);
    Mask[N - 1] &= TopMask(W);
    // Each start runs on along the cells that may be white: the carry of Start + Mask sweeps
    // the run of ones above the start and stops on the first cell that must be black.
    TWord Carry = 0;
    TWord Any = 0;
    for (std::size_t w = 0; w < N; ++w) {
        const TWord Start = Next[w] & Mask[w];
        const TWord Sum = Start + Mask[w];
        const TWord Out1 = Sum < Start;
        const TWord Total = Sum + Carry;
        const TWord Out2 = Total < Sum;
        Carry = Out1 | Out2;
        Next[w] |= Total ^ Mask[w];
        Any |= Next[w];
    }
    Next[N - 1] &= TopMask(W);
    return Any != 0;
}

// Row 0: position 0, and on along the cells that may be white.
bool FirstRow(const TSide& Side, std::size_t W, std::size_t N, TWord* Row, TWord* Mask) {
    std::fill(Row, Row + N, 0);
    Row[0] = 1;
    Extract(Side.MayWhite.data(), 0, N, Mask);
    Mask[N - 1] &= TopMask(W);
    TWord Carry = 0;
    for (std::size_t w = 0; w < N; ++w) {
        const TWord Start = Row[w] & Mask[w];
        const TWord Sum = Start + Mask[w];
        const TWord Out1 = Sum < Start;
        const TWord Total = Sum + Carry;
        const TWord Out2 = Total < Sum;
        Carry = Out1 | Out2;
        Row[w] |= Total ^ Mask[w];
    }
    Row[N - 1] &= TopMask(W);
    return true;
}

} // namespace

bool SolveLineBits(const std::int32_t* Clusters, std::size_t K, const std::uint8_t* Line,
                   std::size_t L, std::uint8_t* Result) {
    std::size_t LoK = 0;
    for (std::size_t j = 0; j < K; ++j) {
        LoK += static_cast<std::size_t>(Clusters[j]) + 1;
        if (LoK > L + 1)
            return false;
    }
    const std::size_t W = L + 2 - LoK; // positions in each band: the slack + 1
    const std::size_t N = WordsFor(W);
    TBitScratch& S = BitScratch;
    // Every window read or written ends below cell L + 2 + 64, with its rounding.
    const std::size_t LineWords = WordsFor(L + 2) + 3;
    S.Left.Build(Line, L, LineWords);
    S.Right.Mirror(S.Left, L, LineWords);
    S.Ready.resize((K + 1) * N);
    S.Fits.resize(std::max<std::size_t>(K, 1) * N);
    S.Back.resize(2 * N);
    S.Mask.resize(N);
    S.Rev.resize(N + 1);
    S.Seed.resize(N);
    TWord* Mask = S.Mask.data();

    // From the left: every row kept.
    FirstRow(S.Left, W, N, S.Ready.data(), Mask);
    std::size_t Lo = 0;
    for (std::size_t j = 0; j < K; ++j) {
        const auto Length = static_cast<std::size_t>(Clusters[j]);
        TWord* Fits = S.Fits.data() + j * N;
        FitsAt(S.Left.MayBlack.data(), Lo, Length, W, N, Fits, S.Wide);
        Lo += Length + 1;
        if (!Advance(S.Ready.data() + j * N, Fits, S.Left, Lo, W, N, S.Ready.data() + (j + 1) * N,
                     Mask))
            return false;
    }
    if (!((S.Ready[K * N + (W - 1) / WordBits] >> ((W - 1) % WordBits)) & 1))
        return false;

    // From the right, on the mirrored line: row i there holds the last i clusters. Each row,
    // read backwards, lines up with row K - i from the left for the white cells and with row
    // K - i - 1 for the clusters that can start.
    S.White.assign(LineWords, 0);
    S.Black.assign(LineWords, 0);
    TWord* Back = S.Back.data();
    TWord* BackNext = Back + N;
    FirstRow(S.Right, W, N, Back, Mask);
    std::size_t LoRight = 0;  // Lo of row i on the mirrored line
    std::size_t LoLeft = LoK; // Lo(K - i) from the left
    const std::size_t Pad = N * WordBits - W;
    for (std::size_t i = 0;; ++i) {
        // Rev[d] = Back[W - 1 - d].
        TWord* Rev = S.Rev.data();
        for (std::size_t w = 0; w < N; ++w)
            Rev[w] = ReverseBits(Back[N - 1 - w]);
        Rev[N] = 0;
        if (Pad != 0)
            for (std::size_t w = 0; w < N; ++w)
                Rev[w] = (Rev[w] >> Pad) | (Rev[w + 1] << (WordBits - Pad));
        const std::size_t j = K - i;
        TWord* Seed = S.Seed.data();
        const TWord* ReadyJ = S.Ready.data() + j * N;
        for (std::size_t w = 0; w < N; ++w)
            Seed[w] = ReadyJ[w] & Rev[w];
        OrAt(S.White.data(), LoLeft, Seed, N);
        if (i == K)
            break;
        // Cluster j - 1 can start at Lo(j - 1) + d.
        const auto Length = static_cast<std::size_t>(Clusters[j - 1]);
        LoLeft -= Length + 1;
        const TWord* ReadyPrev = S.Ready.data() + (j - 1) * N;
        const TWord* FitsPrev = S.Fits.data() + (j - 1) * N;
        const std::size_t Words = std::max(N, WordsFor(W + Length - 1));
        S.Wide.resize(std::max(S.Wide.size(), Words));
        TWord* Cover = S.Wide.data();
        for (std::size_t w = 0; w < N; ++w)
            Cover[w] = ReadyPrev[w] & FitsPrev[w] & Rev[w];
        std::fill(Cover + N, Cover + Words, 0);
        if (Words == 1) { // one word: no loops
            for (std::size_t Have = 1; Have < Length;) {
                const std::size_t Step = std::min(Have, Length - Have);
                Cover[0] |= Cover[0] << Step;
                Have += Step;
            }
        } else {
            for (std::size_t Have = 1; Have < Length;) {
                const std::size_t Step = std::min(Have, Length - Have);
                OrShiftedUp(Cover, Words, Step);
                Have += Step;
            }
        }
        OrAt(S.Black.data(), LoLeft, Cover, Words);
        // The next row from the right: the mirrored line's cluster i is cluster K - 1 - i.
        FitsAt(S.Right.MayBlack.data(), LoRight, Length, W, N, S.Seed.data(), S.Wide);
        LoRight += Length + 1;
        Advance(Back, S.Seed.data(), S.Right, LoRight, W, N, BackNext, Mask);
        std::swap(Back, BackNext);
    }

    // Gray cells (both may be) that only one side allows: 2 for black, 0 for white, else 1;
    // eight cells a step.
    for (std::size_t w = 0; w * WordBits < L; ++w) {
        const TWord White = (S.White[w] >> 1) | (S.White[w + 1] << (WordBits - 1));
        const TWord Gray = S.Left.MayWhite[w] & S.Left.MayBlack[w];
        const TWord OnlyBlack = Gray & S.Black[w] & ~White;
        const TWord OnlyWhite = Gray & White & ~S.Black[w];
        const std::size_t End = std::min(L, (w + 1) * WordBits);
        for (std::size_t p = w * WordBits, Shift = 0; p < End; p += 8, Shift += 8) {
            const TWord Bytes = 0x0101010101010101ULL + Spread.Bytes[(OnlyBlack >> Shift) & 0xFF] -
                                Spread.Bytes[(OnlyWhite >> Shift) & 0xFF];
            std::memcpy(Result + p, &Bytes, std::min<std::size_t>(8, End - p));
        }
    }
    return true;
}
