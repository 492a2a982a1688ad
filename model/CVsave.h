#pragma once
// The model: the save document, its format and the item catalogue, in plain
// C++20 (no Qt). It may include the file layer (files/) and nothing above.
//
// The save document: one open save file as objects.
//
// TCVsave holds the whole file in memory (Image) and decodes its five slots
// (TPartida), each with an inventory (TCVItems) and four characters
// (TPersonagem). Only the fields below are ever interpreted; every other byte
// of the image is written back exactly as it was read.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/SafeFile.h"
#include "files/Versions.h"
#include "model/CompressedSave.h"
#include "model/ItemCatalogue.h"
#include "model/TitleCode.h"

using TImage = TBytes;
using TStringList = std::vector<std::string>;

class EInvalidFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// A compressed save whose writer was stopped before it finished, that still
// holds a whole save in whole chunks (CompressedSave::DecodeCutShort). Open
// refuses it with this reason unless asked to take it.
class ECutShortSave : public EInvalidFile {
 public:
  using EInvalidFile::EInvalidFile;
};

// Every save file starts with these 64 bytes.
inline constexpr std::string_view SaveSignature = "CRIMSON VAULT         BACKUP RAMPROGRAMMED BY          KARO TELM";
static_assert(SaveSignature.size() == 64);
inline constexpr std::size_t MinimumImageSize = 16384;
inline constexpr int SlotCount = 5;
inline constexpr int CharacterCount = 4;
inline constexpr int InventorySize = 24;

// How many spells of each kind a character can learn, in character order
// (Vela, Kiri, Bram, Zolt; Bram learns none). The window's sliders and spell
// lists take their lengths from here.
struct TMagicLimits {
  std::uint8_t battle;
  std::uint8_t map;
};
inline constexpr std::array<TMagicLimits, CharacterCount> MagicLimits{{{5, 2}, {4, 3}, {0, 0}, {5, 5}}};

// What a field of a character's record holds, and so how it is shown and
// which values it stores.
enum class TFieldKind {
  Number,      // any value of its width
  Flag,        // 1 for yes; any other value is no, stored as 0
  Equipment,   // an item code of one list, 0 for none
  SpellCount,  // at most the character's limit
  Opaque,      // not edited: written back as read
};
struct TCharacterField;

class TPersonagem {
 public:
  TPersonagem(std::uint8_t index, std::int32_t number) : Index(index), Number(number) {}

  void ReadFrom(const TImage& image);
  void WriteTo(TImage& image) const;

  std::uint8_t BattleMagicLimit() const;
  std::uint8_t MapMagicLimit() const;
  void SetBattleMagic(std::uint8_t value);
  void SetMapMagic(std::uint8_t value);

  void CopyFrom(const TPersonagem& source);

  // Any field of the record, as stored (no rules applied).
  std::uint16_t Get(const TCharacterField& field) const;
  void Set(const TCharacterField& field, std::uint16_t value);
  // An equipment field by item name (" " for none); a name not in the
  // field's list stores no item.
  std::string EquipmentNameOf(const TCharacterField& field) const;
  void SetEquipmentName(const TCharacterField& field, const std::string& name);
  // A spell count, at most the character's limit.
  void SetSpellCount(const TCharacterField& field, std::uint8_t value);

  const std::uint8_t Index;
  const std::int32_t Number;
  std::uint8_t Live = 0;
  std::uint8_t Energy = 0;
  std::uint8_t Magic = 0;
  std::uint8_t Level = 0;
  std::uint16_t Experience = 0;
  std::uint8_t Attack = 0;
  std::uint8_t Defense = 0;
  std::uint8_t MaxEnergy = 0;
  std::uint8_t MaxMagic = 0;
  std::uint8_t Weapon = 0;
  std::uint8_t Armour = 0;
  std::uint8_t Shield = 0;
  std::uint8_t Reserved = 0;
  std::uint8_t BattleMagic = 0;
  std::uint8_t MapMagic = 0;

 private:
  static std::string EquipmentName(std::uint8_t code) { return code == 0 ? " " : ItemNameOf(code); }
  std::size_t Offset() const;
};

// A character's 16-byte record, every field listed once: where it lies,
// which member holds it, what it holds and the word its controls are named
// by ("Ene" in edVEEne). Reading, writing and copying a character go through
// this table, and so do showing and storing it in the window.
struct TCharacterField {
  const char* role;  // empty for a field without a control
  std::size_t offset;
  std::size_t width;  // 1, or 2 (little-endian)
  std::uint8_t TPersonagem::*byte;
  std::uint16_t TPersonagem::*word;
  TFieldKind kind;
  TItemRange items;  // the list of an Equipment field
  bool battle;       // a SpellCount field: battle (else map) magic
};
inline constexpr std::size_t CharacterRecordSize = 16;
inline constexpr std::array<TCharacterField, 15> CharacterFields{{
    {"Vivo", 0, 1, &TPersonagem::Live, nullptr, TFieldKind::Flag, {}, false},
    {"Ene", 1, 1, &TPersonagem::Energy, nullptr, TFieldKind::Number, {}, false},
    {"Mag", 2, 1, &TPersonagem::Magic, nullptr, TFieldKind::Number, {}, false},
    {"Esp", 3, 2, nullptr, &TPersonagem::Experience, TFieldKind::Number, {}, false},
    {"Niv", 5, 1, &TPersonagem::Level, nullptr, TFieldKind::Number, {}, false},
    {"MaxEne", 6, 1, &TPersonagem::MaxEnergy, nullptr, TFieldKind::Number, {}, false},
    {"MaxMag", 7, 1, &TPersonagem::MaxMagic, nullptr, TFieldKind::Number, {}, false},
    {"Ata", 8, 1, &TPersonagem::Attack, nullptr, TFieldKind::Number, {}, false},
    {"Def", 9, 1, &TPersonagem::Defense, nullptr, TFieldKind::Number, {}, false},
    {"Arma", 10, 1, &TPersonagem::Weapon, nullptr, TFieldKind::Equipment, WeaponCodes, false},
    {"Armadura", 11, 1, &TPersonagem::Armour, nullptr, TFieldKind::Equipment, ArmourCodes, false},
    {"Escudo", 12, 1, &TPersonagem::Shield, nullptr, TFieldKind::Equipment, ShieldCodes, false},
    {"", 13, 1, &TPersonagem::Reserved, nullptr, TFieldKind::Opaque, {}, false},
    {"MagBat", 14, 1, &TPersonagem::BattleMagic, nullptr, TFieldKind::SpellCount, {}, true},
    {"MagMap", 15, 1, &TPersonagem::MapMagic, nullptr, TFieldKind::SpellCount, {}, false},
}};

class TCVItems {
 public:
  explicit TCVItems(std::int32_t number) : Number(number) {}

  void ReadFrom(const TImage& image);
  void WriteTo(TImage& image) const;
  TStringList GetNames() const;
  // Replaces the owned items. More than 24 names change nothing; an empty list
  // empties the inventory. A name that is neither in the catalogue nor a
  // stand-in for an unknown code is skipped.
  void SetNames(const TStringList& names);
  void CopyFrom(const TCVItems& source);

  const std::int32_t Number;
  std::array<std::uint8_t, InventorySize> Codes{};
  std::int32_t Count = 0;

 private:
  std::size_t Offset() const;
};

class TPartida {
 public:
  explicit TPartida(std::int32_t number);

  void ReadFrom(const TImage& image);
  void WriteTo(TImage& image) const;
  void ReadTitle(const TImage& image);
  void WriteTitle(TImage& image) const;

  bool IsSaved() const { return Saved == 1; }
  void SetSaved(bool saved) { Saved = saved ? 1 : 0; }
  void CopyFrom(const TPartida& source);

  const std::int32_t Number;
  std::uint8_t Saved = 0;
  std::string Title;
  std::array<TPersonagem, CharacterCount> Personagens;
  std::uint8_t Party = 0;
  std::uint16_t Galdors = 0;
  TCVItems Items;
};

// Where the parts of slot n (1 to 5) lie in the image, all in one place:
// each slot has an area of its own (from n * SlotAreaSize) holding its
// character records, items, money and party size; the titles and the Saved
// flags lie before the first area, one after another.
inline constexpr std::size_t SlotAreaSize = 1024;
inline constexpr std::size_t CharactersInArea = 256;  // the four 16-byte character records
inline constexpr std::size_t ItemsInArea = 448;       // the InventorySize item codes
inline constexpr std::size_t MoneyInArea = 480;
inline constexpr std::size_t PartyInArea = 496;
inline constexpr std::size_t TitleBlocksAt = 238;  // slot n's block at TitleBlocksAt + n * TitleBlockSize
inline constexpr std::size_t SavedFlagsAt = 512;   // slot n's flag at SavedFlagsAt + n

// The slot's own numbers, each listed once: where it lies for slot n
// (offset + n * perSlot: the Saved flags of the five slots are one row, the
// others lie in the slot's 1 KiB area), its width and member. Reading,
// writing and copying a slot go through this table.
struct TSlotNumberField {
  std::size_t offset;
  std::size_t perSlot;
  std::size_t width;  // 1, or 2 (little-endian)
  std::uint8_t TPartida::*byte;
  std::uint16_t TPartida::*word;
};
inline constexpr std::array<TSlotNumberField, 3> SlotNumberFields{{
    {SavedFlagsAt, 1, 1, &TPartida::Saved, nullptr},
    {PartyInArea, SlotAreaSize, 1, &TPartida::Party, nullptr},
    {MoneyInArea, SlotAreaSize, 2, nullptr, &TPartida::Galdors},
}};

// The largest number a field of width bytes holds.
constexpr std::uint64_t LargestOfWidth(std::size_t width) { return (std::uint64_t{1} << (8 * width)) - 1; }

// The five slots, numbered 1 to 5 as the game numbers them.
class TSlots {
 public:
  TSlots();
  TPartida& operator[](int number);
  const TPartida& operator[](int number) const;
  // The five slots decoded from an image (on the heap: they are large).
  static std::unique_ptr<TSlots> Decode(const TImage& image);

 private:
  std::array<TPartida, SlotCount> slots_;
};

// What became of the document's file on disk since the document last read
// or wrote it.
enum class TDiskState {
  Unchanged,  // as last read or written, or only touched (same content)
  Missing,    // gone: saving creates it again
  Changed,    // another program wrote a save image there
  NotASave,   // replaced by something that fails the file test
};

// The form a save file is kept in: the memory image as it is, or the
// compressed container emulator front ends write (CompressedSave.h).
enum class TSaveForm { Plain, Compressed };

// What another program did to the document's file since the document read
// or wrote it, with the content found there.
struct TOutsideChange {
  TDiskState state = TDiskState::Unchanged;
  std::uint64_t content = 0;    // the content's hash; 0 for a missing file
  std::int64_t modifiedNs = 0;  // when it was last written; 0 when unknown
  // The form another program's save is in (Changed), with its chunk size
  // when compressed.
  TSaveForm form = TSaveForm::Plain;
  std::uint32_t chunkSize = CompressedSave::DefaultChunkSize;
};

// What a file holds beside the copy of its previous content that an
// interrupted save left.
enum class TRecoveryCase {
  Torn,      // neither version whole: the save was stopped while it wrote
  Finished,  // the new version whole: only the copy's removal was missed
};
struct TRecoveryOffer {
  TRecoveryCopy copy;
  TRecoveryCase fileHolds = TRecoveryCase::Torn;
};

// How a save is written.
struct TSaveOptions {
  // Keep the file's previous content in BackupNameOf(path) first, as a new
  // file. It is made only once the save's own checks have passed, so a
  // refused save touches no backup.
  bool backup = false;
  // The file the user agreed to write over (the document's own file as last
  // read or written, or as it was when the user was asked). The save stops
  // with EFileChanged, writing nothing, when the file no longer holds it as
  // the write begins or right before the new content replaces it. Unset for
  // a file that is not the document's own (a Save As the user confirmed).
  std::optional<TFileStamp> agreed;
  // The form to write; unset: the form the document's file is in.
  std::optional<TSaveForm> form;
  // Keep the file's previous content as its newest earlier version
  // (KeepVersion) once the checks have passed. A version that cannot be
  // kept never stops the save: VersionNotKept says why.
  bool keepVersion = false;
};

class TCVsave {
 public:
  // Loads and decodes a file, plain or compressed. A file that cannot be read
  // or fails the file test leaves the document exactly as it was: slots,
  // image, FileName, Form and Stamp. A plain file's size and signature are
  // tested before the rest is read. A refused file raises EInvalidFile whose
  // first line is "Invalid file format." and whose second says why.
  // takeCutShort: a compressed save whose writer was stopped before it
  // finished, its chunks whole (ECutShortSave otherwise), is opened as the
  // save its chunks hold; saving writes it whole again.
  void Open(const std::string& path, bool takeCutShort = false);
  // Encodes the slots into the image and writes the file safely, in the
  // form the options ask for (by default the file's own); FileName and Form
  // take the path and form only when the write succeeded.
  void Save(const std::string& path, const TSaveOptions& options = {});
  // Whether the file at path holds a save, in either form.
  static bool FileHoldsSave(const std::string& path);
  // The newest copy of the previous content of the file at path that an
  // interrupted save left (RecoveryCopiesOf) and that holds a save, with
  // what the file holds beside it; asked also of a file that cannot be
  // opened. A copy of exactly what the file holds keeps nothing the file
  // does not: it is removed on the way.
  static std::optional<TRecoveryOffer> RecoveryOfferFor(const std::string& path);
  // Writes the copy back into the file itself (RestoreFromCopy), then opens
  // it. Returns where what the file held is kept.
  std::string RestoreFrom(const std::string& path, const TRecoveryCopy& copy);
  // Whether bytes hold a save, in either form.
  static bool HoldsSave(std::span<const std::uint8_t> bytes);
  static constexpr const char* BackupSuffix = ".bak";
  static std::string BackupNameOf(const std::string& path) { return path + BackupSuffix; }
  // Whether the backup's name fits beside path (names are limited in length).
  static bool BackupFits(const std::string& path) { return NameFitsWithSuffix(path, BackupSuffix); }
  bool CheckImage() const { return CheckImage(Image); }
  // The slot area as a save would write it: the image's first
  // MinimumImageSize bytes with every slot encoded into them.
  TImage EncodedSlots() const;
  static bool CheckImage(const TImage& image);

  // Whether path names the document's own file (the same name, or the same
  // file reached through another name).
  bool IsOwnFile(const std::string& path) const;
  // Looks at the document's own file before it is written over, against
  // base (by default the file as last read or written). Unchanged for any
  // other path. now, when given, receives the file's stamp with its content
  // hash (unknown when it is missing): what the user agrees to write over,
  // whatever it holds.
  TDiskState DiskState(const std::string& path) const { return DiskState(path, Stamp); }
  TDiskState DiskState(const std::string& path, const TFileStamp& base, TFileStamp* now = nullptr) const;
  // The document's own file as another program left it (for a notice).
  TOutsideChange OutsideChange() const;

  TImage Image;
  std::string FileName;
  std::string VersionNotKept;  // why the last save kept no earlier version, when it could not
  TSlots Partidas;
  TFileStamp Stamp;                                            // the file as last read or written
  TSaveForm Form = TSaveForm::Plain;                           // the form FileName is in
  std::uint32_t ChunkSize = CompressedSave::DefaultChunkSize;  // its chunk size, when compressed
};
