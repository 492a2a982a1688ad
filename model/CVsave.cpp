/*
 * Turns a save file, plain or compressed, into an editable document of five slots and back. Open
 * loads and checks the file, keeps its whole image and decodes the slots from it; Save lays the
 * slots' fields over that image and writes it, so bytes that no field covers are kept. Tables of
 * fields drive reading, writing and copying alike, and each part finds its place from its slot
 * number. Image, name, stamp, form and chunk size describe one file together, so they change only
 * after a load or a write has succeeded.
 */
#include "model/CVsave.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "files/Words.h"

namespace {

const std::span<const std::uint8_t> SignatureBytes(reinterpret_cast<const std::uint8_t*>(SaveSignature.data()),
                                                   SaveSignature.size());

// Slots count from 1, so slot 1's area starts one SlotAreaSize into the image and not at its
// beginning.
constexpr std::size_t SlotArea(std::int32_t slot) { return SlotAreaSize * static_cast<std::size_t>(slot); }

// Low byte first: the bytes 0x34 0x12 give 0x1234. at() throws std::out_of_range for an image that
// is too short instead of reading past its end.
std::uint16_t ReadWord(const TImage& image, std::size_t offset) {
  return static_cast<std::uint16_t>(image.at(offset) | (image.at(offset + 1) << 8));
}

void WriteWord(TImage& image, std::size_t offset, std::uint16_t value) {
  image.at(offset) = static_cast<std::uint8_t>(value & 0xFF);
  image.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

// ---- TPersonagem ----------------------------------------------------------

// The table covers the record byte by byte, in order, each byte once.
constexpr bool FieldsCoverTheRecord() {
  std::size_t next = 0;
  for (const TCharacterField& field : CharacterFields) {
    // next is where the following field must start, so a gap, an overlap or a swapped pair fails
    // here. Width and pointer must agree because ReadFrom and WriteTo choose by width, while Get
    // and Set choose by pointer.
    if (field.offset != next || (field.width == 2) != (field.word != nullptr)) return false;
    next += field.width;
  }
  return next == CharacterRecordSize;
}
// A mistake in the table stops the build, before it could shift every later field of a record.
static_assert(FieldsCoverTheRecord());

std::size_t TPersonagem::Offset() const {
  return SlotArea(Number) + CharactersInArea + CharacterRecordSize * std::size_t{Index};
}

void TPersonagem::ReadFrom(const TImage& image) {
  const std::size_t at = Offset();
  for (const TCharacterField& field : CharacterFields) {
    Set(field, field.width == 2 ? ReadWord(image, at + field.offset) : image.at(at + field.offset));
  }
}

void TPersonagem::WriteTo(TImage& image) const {
  const std::size_t at = Offset();
  for (const TCharacterField& field : CharacterFields) {
    if (field.width == 2) {
      WriteWord(image, at + field.offset, Get(field));
    } else {
      image.at(at + field.offset) = static_cast<std::uint8_t>(Get(field));
    }
  }
}

std::uint16_t TPersonagem::Get(const TCharacterField& field) const {
  return field.word != nullptr ? this->*field.word : this->*field.byte;
}

// A byte field keeps only the low 8 bits of value. No limit is applied here, so reading and
// copying keep spell counts as they are stored; only the magic setters cap them.
void TPersonagem::Set(const TCharacterField& field, std::uint16_t value) {
  if (field.word != nullptr) {
    this->*field.word = value;
  } else {
    this->*field.byte = static_cast<std::uint8_t>(value);
  }
}

std::string TPersonagem::EquipmentNameOf(const TCharacterField& field) const {
  return EquipmentName(static_cast<std::uint8_t>(Get(field)));
}

void TPersonagem::SetEquipmentName(const TCharacterField& field, const std::string& name) {
  // The lookup is confined to the items this field may hold, so the name of an item of another
  // kind does not store that item's code.
  Set(field, ItemCodeOf(name, field.items));
}

void TPersonagem::SetSpellCount(const TCharacterField& field, std::uint8_t value) {
  field.battle ? SetBattleMagic(value) : SetMapMagic(value);
}

std::uint8_t TPersonagem::BattleMagicLimit() const { return MagicLimits.at(Index).battle; }
std::uint8_t TPersonagem::MapMagicLimit() const { return MagicLimits.at(Index).map; }
void TPersonagem::SetBattleMagic(std::uint8_t value) { BattleMagic = std::min(value, BattleMagicLimit()); }
void TPersonagem::SetMapMagic(std::uint8_t value) { MapMagic = std::min(value, MapMagicLimit()); }

// Copies the record's fields but neither Index nor Number, so the character still writes to its
// own place in the image. Spell counts are not capped again.
void TPersonagem::CopyFrom(const TPersonagem& source) {
  for (const TCharacterField& field : CharacterFields) Set(field, source.Get(field));
}

// ---- TCVItems -------------------------------------------------------------

std::size_t TCVItems::Offset() const { return SlotArea(Number) + ItemsInArea; }

void TCVItems::ReadFrom(const TImage& image) {
  const std::size_t at = Offset();
  for (std::size_t p = 0; p < Codes.size(); ++p) Codes[p] = image.at(at + p);
  // The list ends at the first 0; without one, Count is the full 24. For 5, 9, 0, 7 Count is 2,
  // and the 7 stays in Codes so that WriteTo puts it back.
  const auto firstZero = std::find(Codes.begin(), Codes.end(), std::uint8_t{0});
  Count = static_cast<std::int32_t>(firstZero - Codes.begin());
}

void TCVItems::WriteTo(TImage& image) const {
  const std::size_t at = Offset();
  for (std::size_t p = 0; p < Codes.size(); ++p) image.at(at + p) = Codes[p];
}

TStringList TCVItems::GetNames() const {
  TStringList names;
  for (std::int32_t p = 0; p < Count; ++p) names.push_back(ItemNameOf(Codes[p]));
  return names;
}

void TCVItems::SetNames(const TStringList& names) {
  // A list that is too long is refused as a whole, before anything changes, and the caller is not
  // told.
  if (names.size() > Codes.size()) return;

  std::vector<std::uint8_t> codes;
  for (const std::string& name : names) {
    if (std::uint8_t code = ItemCodeOf(name, AllItemCodes); code != 0) {
      codes.push_back(code);
    } else if (auto unknown = StandInCode(name)) {
      codes.push_back(*unknown);
    }
  }

  // Clear the old items and the 0 that ended them; bytes after it are the game's.
  const std::size_t oldEnd = std::min<std::size_t>(static_cast<std::size_t>(Count) + 1, Codes.size());
  // Going from three items to one clears places 0 to 3 and leaves place 4 onward alone. Going from
  // one item to three clears places 0 and 1, fills 0 to 2, and the terminator below then takes
  // place 3.
  std::fill(Codes.begin(), Codes.begin() + static_cast<std::ptrdiff_t>(oldEnd), std::uint8_t{0});
  std::copy(codes.begin(), codes.end(), Codes.begin());
  // A terminator right after the new list, so that reading the slot again
  // yields exactly the stored list even when the old list was shorter.
  if (codes.size() < Codes.size()) Codes[codes.size()] = 0;
  Count = static_cast<std::int32_t>(codes.size());
}

void TCVItems::CopyFrom(const TCVItems& source) {
  // All the codes are copied, including those behind the terminator, while Number stays: the copy
  // is written to this slot's area.
  Codes = source.Codes;
  Count = source.Count;
}

// ---- TPartida -------------------------------------------------------------

namespace {
// The position in the array is the character's Index, which selects both its record in the slot
// and its row of MagicLimits.
std::array<TPersonagem, CharacterCount> MakeCharacters(std::int32_t number) {
  return {TPersonagem(0, number), TPersonagem(1, number), TPersonagem(2, number), TPersonagem(3, number)};
}
constexpr std::size_t TitleOffset(std::int32_t slot) {
  return TitleBlocksAt + TitleBlockSize * static_cast<std::size_t>(slot);
}
}  // namespace

TPartida::TPartida(std::int32_t number) : Number(number), Personagens(MakeCharacters(number)), Items(number) {}

namespace {
std::size_t OffsetOf(const TSlotNumberField& field, std::int32_t slot) {
  // offset is where the field would be for slot 0, and perSlot the distance from one slot to the
  // next: with offset 512 and perSlot 1, slot 3 is at 515.
  return field.offset + field.perSlot * static_cast<std::size_t>(slot);
}
}  // namespace

// Reads straight into the members, so an exception halfway leaves the slot partly changed. Callers
// pass an image that has been checked, or decode into a fresh TSlots.
void TPartida::ReadFrom(const TImage& image) {
  for (const TSlotNumberField& field : SlotNumberFields) {
    const std::size_t at = OffsetOf(field, Number);
    if (field.width == 2) {
      this->*field.word = ReadWord(image, at);
    } else {
      this->*field.byte = image.at(at);
    }
  }
  ReadTitle(image);
  Items.ReadFrom(image);
  for (TPersonagem& character : Personagens) character.ReadFrom(image);
}

void TPartida::WriteTo(TImage& image) const {
  for (const TSlotNumberField& field : SlotNumberFields) {
    const std::size_t at = OffsetOf(field, Number);
    if (field.width == 2) {
      WriteWord(image, at, this->*field.word);
    } else {
      image.at(at) = this->*field.byte;
    }
  }
  WriteTitle(image);
  Items.WriteTo(image);
  for (const TPersonagem& character : Personagens) character.WriteTo(image);
}

void TPartida::ReadTitle(const TImage& image) {
  const std::size_t at = TitleOffset(Number);
  // The span below is made from a bare pointer, which has no range check of its own, unlike the
  // at() used for the other fields.
  if (at + TitleBlockSize > image.size()) throw std::out_of_range("title block outside the image");
  Title = DecodeTitle(std::span<const std::uint8_t, TitleBlockSize>(image.data() + at, TitleBlockSize));
}

void TPartida::WriteTitle(TImage& image) const {
  const std::size_t at = TitleOffset(Number);
  if (at + TitleBlockSize > image.size()) throw std::out_of_range("title block outside the image");
  EncodeTitle(std::span<std::uint8_t, TitleBlockSize>(image.data() + at, TitleBlockSize), Title);
}

// Takes over the whole contents but keeps Number, here and in the parts, so the next WriteTo puts
// them in this slot's place. Copying a slot onto itself changes nothing.
void TPartida::CopyFrom(const TPartida& source) {
  for (const TSlotNumberField& field : SlotNumberFields) {
    if (field.width == 2) {
      this->*field.word = source.*field.word;
    } else {
      this->*field.byte = source.*field.byte;
    }
  }
  Title = source.Title;
  Items.CopyFrom(source.Items);
  for (std::size_t i = 0; i < Personagens.size(); ++i) Personagens[i].CopyFrom(source.Personagens[i]);
}

// ---- TSlots ---------------------------------------------------------------

TSlots::TSlots() : slots_{TPartida(1), TPartida(2), TPartida(3), TPartida(4), TPartida(5)} {}

TPartida& TSlots::operator[](int number) {
  // Numbers run from 1 as in the save, so number 1 is element 0; 0 and 6 both throw.
  if (number < 1 || number > SlotCount) throw std::out_of_range("slot number out of range");
  return slots_[static_cast<std::size_t>(number - 1)];
}

const TPartida& TSlots::operator[](int number) const {
  if (number < 1 || number > SlotCount) throw std::out_of_range("slot number out of range");
  return slots_[static_cast<std::size_t>(number - 1)];
}

// Decodes into a set of its own, apart from any open document. An image too short for the slots
// throws std::out_of_range, and the half-filled set is freed.
std::unique_ptr<TSlots> TSlots::Decode(const TImage& image) {
  auto decoded = std::make_unique<TSlots>();
  for (int n = 1; n <= SlotCount; ++n) (*decoded)[n].ReadFrom(image);
  return decoded;
}

// ---- TCVsave --------------------------------------------------------------

TImage TCVsave::EncodedSlots() const {
  // Works on a copy of at most the first MinimumImageSize bytes, so Image keeps what it held. It
  // needs an open image: on an empty one the first write throws.
  TImage state(Image.begin(), Image.begin() + static_cast<std::ptrdiff_t>(std::min(Image.size(), MinimumImageSize)));
  for (int n = 1; n <= SlotCount; ++n) Partidas[n].WriteTo(state);
  return state;
}

bool TCVsave::CheckImage(const TImage& image) {
  // The size is tested first, so that the comparison does not run past the end of a short image.
  return image.size() >= MinimumImageSize && std::equal(SaveSignature.begin(), SaveSignature.end(), image.begin());
}

namespace {

EInvalidFile Refused(const std::string& reason) {
  return EInvalidFile(Words::Say("Save", "Invalid file format.") + "\n" + reason);
}

// Archives saves are often downloaded in, known by their first bytes.
std::optional<std::string> ArchiveKind(std::span<const std::uint8_t> head) {
  struct Kind {
    std::string_view magic;
    const char* name;
  };
  // A ZIP without entries starts with its end record, PK\x05\x06, hence the second ZIP mark.
  static constexpr Kind kinds[] = {
      {{"PK\x03\x04", 4}, QT_TRANSLATE_NOOP("Save", "a ZIP archive")},
      {{"PK\x05\x06", 4}, QT_TRANSLATE_NOOP("Save", "a ZIP archive")},
      {{"7z\xBC\xAF\x27\x1C", 6}, QT_TRANSLATE_NOOP("Save", "a 7z archive")},
      {{"\x1F\x8B", 2}, QT_TRANSLATE_NOOP("Save", "a gzip archive")},
      {{"Rar!\x1A\x07", 6}, QT_TRANSLATE_NOOP("Save", "a RAR archive")},
  };
  for (const Kind& kind : kinds) {
    // char may be signed: without the cast, a mark byte such as 0xBC would be compared as a
    // negative number with 188 and never match.
    if (head.size() >= kind.magic.size() &&
        std::equal(kind.magic.begin(), kind.magic.end(), head.begin(),
                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
      return Words::Say("Save", kind.name).str();
    }
  }
  return std::nullopt;
}

bool StartsWithSignature(std::span<const std::uint8_t> head) {
  return head.size() >= SignatureBytes.size() && std::equal(SignatureBytes.begin(), SignatureBytes.end(), head.begin());
}

// A save state of the emulator front end most players use starts with this
// mark (then a version byte), plain or inside the compressed form.
constexpr std::string_view SaveStateMark = "RASTATE";

bool StartsWithSaveStateMark(std::span<const std::uint8_t> head) {
  return head.size() >= SaveStateMark.size() &&
         std::equal(SaveStateMark.begin(), SaveStateMark.end(), head.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// A cartridge memory as an emulator makes it when it finds no save for the
// game: every byte 0xFF, or every byte 0.
bool IsBlank(std::span<const std::uint8_t> bytes) {
  // The first byte decides which value all the others must have. Empty data is not blank; Reason
  // reports it as empty.
  return !bytes.empty() && (bytes.front() == 0xFF || bytes.front() == 0x00) &&
         std::all_of(bytes.begin(), bytes.end(), [&](std::uint8_t b) { return b == bytes.front(); });
}

// Files no larger than this are read whole to tell a blank memory.
constexpr std::uint64_t LargestBlankChecked = std::uint64_t{1} << 20;

// Why data of this size, starting with head, is not a save. what: "The file"
// or "The save inside the compressed file"; blank: every byte is 0xFF, or
// every one 0.
std::string Reason(const std::string& what, std::span<const std::uint8_t> head, std::uint64_t size, bool blank) {
  // The order of the tests matters. A blank memory can be shorter than a save, and asked about its
  // size first it would be called another game's save; likewise a short file with the signature
  // must be seen as cut short before the general message for short files.
  if (size == 0) return Words::Say("Save", "%1 is empty").Arg(what);
  if (StartsWithSaveStateMark(head))
    return Words::Say("Save", "%1 is a RetroArch save state, not a save file").Arg(what);
  if (blank) {
    return Words::Say("Save",
                      "%1 holds no save: the memory is blank, as an emulator makes it when it finds no save for "
                      "the game; is the save under another name?")
        .Arg(what);
  }
  if (size < MinimumImageSize && StartsWithSignature(head)) {
    return Words::Say("Save", "%1 is %2 bytes long, shorter than the %3 bytes of a save: it may have been cut short")
        .Arg(what)
        .Arg(size)
        .Arg(MinimumImageSize);
  }
  if (size < MinimumImageSize) {
    return Words::Say("Save",
                      "%1 is %2 bytes long (a save is at least %3 bytes) and does not start with the save "
                      "signature: it may be another game's save or a save state")
        .Arg(what)
        .Arg(size)
        .Arg(MinimumImageSize);
  }
  return Words::Say("Save", "%1 does not start with the save signature: it may be another game's save or a save state")
      .Arg(what);
}

// What a load gathers before the document is touched, so that a refused file leaves the open one
// as it was.
struct TLoaded {
  TImage image;
  TSaveForm form = TSaveForm::Plain;
  std::uint32_t chunkSize = CompressedSave::DefaultChunkSize;
  TFileStamp stamp;
};

const std::span<const std::uint8_t> CompressedMark(CompressedSave::Magic, CompressedSave::MagicSize);

TLoaded LoadCompressed(const std::string& path, std::uint64_t size, bool takeCutShort) {
  // Checked against the size from the file's head, so that an oversized file is refused without
  // being read.
  if (size > CompressedSave::LargestFile) {
    throw Refused(Words::Say("Save", "The file is a compressed save of %1 bytes, larger than any save").Arg(size));
  }
  TLoaded loaded;
  loaded.form = TSaveForm::Compressed;
  // The file is opened a second time here, so its mark is tested again; no result means it is no
  // longer the file whose head was seen.
  std::optional<TBytes> file = ReadFileIf(path, 0, CompressedMark.first(6), &loaded.stamp);
  if (!file) throw EFileError(Words::Say("Save", "Cannot read \"%1\": the file changed while it was read").Arg(path));
  CompressedSave::TDecoded decoded;
  try {
    decoded = CompressedSave::Decode(*file);
  } catch (const CompressedSave::EDamaged& damage) {
    // An emulator writing in place writes the header with a size of 0
    // first and the real size last: stopped in between, the chunks may
    // still hold the whole save.
    std::optional<CompressedSave::TDecoded> whole;
    try {
      whole = CompressedSave::DecodeCutShort(*file);
    } catch (const CompressedSave::EDamaged&) {
    }
    // Data saved from a cut-short file counts only if it is a whole save. Otherwise the first
    // decoding's reason is reported, as that is the one that describes the damage.
    if (!whole || !TCVsave::CheckImage(whole->data)) {
      throw Refused(Words::Say("Save", "The compressed save is damaged: %1").Arg(damage.what()));
    }
    // Taking such a file needs the caller's consent. The exception has its own type, so a caller
    // can ask and then call Open again with takeCutShort set.
    if (!takeCutShort) {
      throw ECutShortSave(Words::Say("Save", "Invalid file format.") + "\n" +
                          Words::Say("Save",
                                     "The program that wrote this file was stopped before it finished; the file "
                                     "still holds a whole save."));
    }
    decoded = std::move(*whole);
  }
  if (!TCVsave::CheckImage(decoded.data)) {
    throw Refused(Reason(Words::Say("Save", "The save inside the compressed file"), decoded.data, decoded.data.size(),
                         IsBlank(decoded.data)));
  }
  loaded.image = std::move(decoded.data);
  loaded.chunkSize = decoded.chunkSize;
  return loaded;
}

// The save at path in whichever form it is, or EInvalidFile with the reason.
TLoaded Load(const std::string& path, bool takeCutShort = false) {
  TLoaded loaded;
  // A plain save is tried first and needs no further look. What follows reads only the head, to
  // recognise the compressed form or to explain the refusal.
  if (std::optional<TImage> plain = ReadFileIf(path, MinimumImageSize, SignatureBytes, &loaded.stamp)) {
    loaded.image = std::move(*plain);
    return loaded;
  }
  const TFileHead head = ReadFileHead(path, SignatureBytes.size());
  if (CompressedSave::LooksCompressed(head.bytes)) return LoadCompressed(path, head.size, takeCutShort);
  if (const auto archive = ArchiveKind(head.bytes)) {
    throw Refused(Words::Say("Save", "The file is %1: extract the save from it first").Arg(*archive));
  }
  // Cheapest test first: the whole file is read only if it is small and its head is already blank.
  const bool blank = head.size <= LargestBlankChecked && IsBlank(head.bytes) && IsBlank(ReadWholeFile(path));
  throw Refused(Reason(Words::Say("Save", "The file"), head.bytes, head.size, blank));
}

// The file's bytes for an image in the given form; a compressed form is
// decoded again before it counts, so a fault in the encoder never reaches
// the disk.
TBytes Encoded(const TImage& image, std::uint32_t chunkSize, const std::string& path) {
  TBytes encoded = CompressedSave::Encode(image, chunkSize);
  const CompressedSave::TDecoded check = CompressedSave::Decode(encoded);
  if (check.data != image) {
    throw EFileError(
        Words::Say("Save", "Cannot write \"%1\": the compressed data does not decode to the save").Arg(path));
  }
  return encoded;
}

}  // namespace

void TCVsave::Open(const std::string& path, bool takeCutShort) {
  // Load makes every check that can refuse the file, so an exception there leaves the document
  // unchanged. It also ensures the minimum size that decoding the slots below relies on.
  TLoaded loaded = Load(path, takeCutShort);
  Image = std::move(loaded.image);
  FileName = path;
  Stamp = loaded.stamp;
  Form = loaded.form;
  ChunkSize = loaded.chunkSize;
  for (int n = 1; n <= SlotCount; ++n) Partidas[n].ReadFrom(Image);
}

std::optional<TRecoveryOffer> TCVsave::RecoveryOfferFor(const std::string& path) {
  std::vector<TRecoveryCopy> copies = RecoveryCopiesOf(path);
  // Goes through the copies from the end of the list and offers the first that is readable, holds
  // a save and still differs from the file.
  for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
    try {
      if (!HoldsSave(ReadRecoveryCopy(*copy))) continue;
    } catch (const EFileError&) {
      continue;
    }
    TFileStamp now;
    try {
      now = StampOf(path, true);
    } catch (const EFileError&) {
      now = {};  // unreadable now: nothing shows the file whole
    }
    if (now.known && std::uint64_t(now.size) == copy->size && now.hash == copy->hash) {
      // Stopped before it changed a byte: the copy keeps nothing the file
      // does not. One that cannot be removed now is simply not offered.
      try {
        RemoveRecoveryCopy(*copy);
      } catch (const EFileError&) {
      }
      continue;
    }
    // If the file matches the size and hash the write was to produce, the write finished and only
    // the copy was left behind. Any other content, or a file that cannot be read, counts as torn.
    const bool finished = now.known && std::uint64_t(now.size) == copy->newSize && now.hash == copy->newHash;
    return TRecoveryOffer{*copy, finished ? TRecoveryCase::Finished : TRecoveryCase::Torn};
  }
  return std::nullopt;
}

std::string TCVsave::RestoreFrom(const std::string& path, const TRecoveryCopy& copy) {
  // The file is restored before it is opened, so if Open throws, the file on disk has already been
  // replaced while the document is still the earlier one.
  const std::string kept = RestoreFromCopy(path, copy);
  Open(path);
  return kept;
}

bool TCVsave::HoldsSave(std::span<const std::uint8_t> bytes) {
  if (StartsWithSignature(bytes) && bytes.size() >= MinimumImageSize) return true;
  // first() must not be asked for more bytes than there are, hence the min for very short input.
  if (!CompressedSave::LooksCompressed(bytes.first(std::min(bytes.size(), CompressedSave::MagicSize)))) return false;
  try {
    return CheckImage(CompressedSave::Decode(bytes).data);
  } catch (const CompressedSave::EDamaged&) {
    return false;
  }
}

bool TCVsave::FileHoldsSave(const std::string& path) {
  // The plain form is settled without decoding, and a file without the compressed mark is turned
  // down by its head; only a compressed file is loaded in full.
  if (FilePasses(path, MinimumImageSize, SignatureBytes)) return true;
  if (!CompressedSave::LooksCompressed(ReadFileHead(path, CompressedSave::MagicSize).bytes)) return false;
  try {
    Load(path);
    return true;
  } catch (const EInvalidFile&) {
    return false;
  }
}

void TCVsave::Save(const std::string& path, const TSaveOptions& options) {
  if (!CheckImage()) throw std::logic_error("There is no open save file to write");
  // The edits go into Image before anything is written. If the write then fails, Image already
  // holds them, and another Save starts from the same data.
  for (int n = 1; n <= SlotCount; ++n) Partidas[n].WriteTo(Image);
  const TSaveForm form = options.form.value_or(Form);
  const TBytes encoded = form == TSaveForm::Compressed ? Encoded(Image, ChunkSize, path) : TBytes();
  // Only a view: encoded and Image must both stay unchanged until WriteFileSafely returns.
  const std::span<const std::uint8_t> bytes = form == TSaveForm::Compressed ? std::span(encoded) : std::span(Image);
  // Compares the file with the stamp the caller agreed to overwrite; without such a stamp nothing
  // is checked.
  const auto stillAgreed = [&] {
    if (options.agreed && !StillAsStamped(path, *options.agreed)) {
      throw EFileChanged(
          Words::Say("Save", "Another program changed the file \"%1\" while it was being saved").Arg(path));
    }
  };
  TWriteChecks checks;
  VersionNotKept.clear();
  checks.checked = [&] {
    // Looked at before the backup, so that another program's new content does not replace the
    // earlier backup. A failing backup stops the save, whereas a version that fails is only noted
    // in VersionNotKept.
    stillAgreed();
    if (options.backup) CopyFileReplacing(path, BackupNameOf(path), options.agreed ? &*options.agreed : nullptr);
    if (!options.keepVersion) return;
    try {
      KeepVersion(path);
    } catch (const std::exception& error) {
      VersionNotKept = error.what();  // the save goes on: the version is a net, not the save
    }
  };
  // Looked at again because making the backup and the version takes time, in which the file can
  // change.
  checks.beforeReplace = [&](std::uint64_t) { stillAgreed(); };
  // What the new file replaced is compared too, where the system can show
  // it: another version put there after the last look is put back.
  if (options.agreed && options.agreed->known) {
    checks.replacedAsAgreed = [&](std::uint64_t replaced) { return replaced == options.agreed->hash; };
  }
  // Stamp, name and form change only once the write has succeeded; a failed save leaves the
  // document tied to its previous file.
  Stamp = WriteFileSafely(path, bytes, checks);
  FileName = path;
  Form = form;
}

bool TCVsave::IsOwnFile(const std::string& path) const {
  if (FileName.empty()) return false;
  if (path == FileName) return true;
  const TFileStamp there = StampOf(path);
  const TFileStamp own = StampOf(FileName);
  // Two paths can name one file, through a hard link for example, so device and inode decide. Both
  // stamps must be known, or two missing files would pass as the same one.
  return there.known && own.known && there.device == own.device && there.inode == own.inode;
}

TDiskState TCVsave::DiskState(const std::string& path, const TFileStamp& base, TFileStamp* now) const {
  // Only the document's own file is watched. For any other path the answer is Unchanged, and now
  // is left as it was.
  if (!IsOwnFile(path)) return TDiskState::Unchanged;
  if (StillAsStamped(FileName, base)) {
    if (now != nullptr) *now = base;
    // An unknown base that still holds means the file was missing then and is missing now.
    return base.known ? TDiskState::Unchanged : TDiskState::Missing;
  }
  if (!StampOf(FileName).known) {
    if (now != nullptr) *now = TFileStamp{};
    return TDiskState::Missing;
  }
  const bool holdsSave = FileHoldsSave(FileName);
  if (now != nullptr) *now = StampOf(FileName, true);
  return holdsSave ? TDiskState::Changed : TDiskState::NotASave;
}

TOutsideChange TCVsave::OutsideChange() const {
  TOutsideChange change;
  change.state = DiskState(FileName);
  // Only a file that is there with other content gets a hash and a time; for the other states
  // these keep their defaults.
  if (change.state == TDiskState::Changed || change.state == TDiskState::NotASave) {
    const TFileStamp seen = StampOf(FileName, true);
    if (seen.known) {
      change.content = seen.hash;
      change.modifiedNs = seen.modifiedNs;
    }
  }
  if (change.state == TDiskState::Changed) {
    // The header is enough to learn the new form and chunk size. If it declares none, the change
    // keeps its default form. The document itself is not altered.
    const TFileHead head = ReadFileHead(FileName, CompressedSave::HeaderSize);
    if (const auto chunk = CompressedSave::DeclaredChunkSize(head.bytes)) {
      change.form = TSaveForm::Compressed;
      change.chunkSize = *chunk;
    }
  }
  return change;
}
