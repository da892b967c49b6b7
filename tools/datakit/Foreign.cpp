// The foreign folder: data with the traits that content written by other people's tools has.
// A resources.cfg written on Windows (CRLF, '\' as the separator, names in another case than
// the files), a "Zip" and a "Data" archive, a mesh in the oldest format this Ogre writes, a
// skinned mesh whose scene animation names the mesh's own skeleton file (and the same file in
// another case), a particle script for a newer Ogre (an affector type this one lacks) beside a
// good one, an overlay script with an element type this Ogre lacks, a material script with a syntax error beside a good one, and two entities on one
// node. The game's tests start it on this folder and read what it logs.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Kit.h"
#include "SceneXml.h"

namespace fs = std::filesystem;

namespace kit {
namespace {

void appendLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xffffffffu;
  for (unsigned char c : bytes) {
    crc ^= c;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

struct Member {
  std::string name, bytes;
};

// A zip archive whose members are stored (not deflated), as many packers write small files.
std::string storedZip(const std::vector<Member>& members) {
  std::string local, central;
  for (const Member& m : members) {
    const std::uint32_t offset = static_cast<std::uint32_t>(local.size());
    const std::uint32_t crc = crc32(m.bytes), size = static_cast<std::uint32_t>(m.bytes.size());
    const std::uint32_t nameSize = static_cast<std::uint32_t>(m.name.size());
    appendLe(local, 0x04034b50u, 4);
    for (std::uint32_t v : {10u, 0u, 0u, 0u, 0u}) appendLe(local, v, 2);  // version, flags, method, time, date
    appendLe(local, crc, 4);
    appendLe(local, size, 4);
    appendLe(local, size, 4);
    appendLe(local, nameSize, 2);
    appendLe(local, 0, 2);
    local += m.name + m.bytes;
    appendLe(central, 0x02014b50u, 4);
    for (std::uint32_t v : {20u, 10u, 0u, 0u, 0u, 0u}) appendLe(central, v, 2);
    appendLe(central, crc, 4);
    appendLe(central, size, 4);
    appendLe(central, size, 4);
    appendLe(central, nameSize, 2);
    for (int i = 0; i < 4; ++i) appendLe(central, 0, 2);  // extra, comment, disk, internal attributes
    appendLe(central, 0, 4);                              // external attributes
    appendLe(central, offset, 4);
    central += m.name;
  }
  std::string end;
  appendLe(end, 0x06054b50u, 4);
  appendLe(end, 0, 2);
  appendLe(end, 0, 2);
  appendLe(end, static_cast<std::uint32_t>(members.size()), 2);
  appendLe(end, static_cast<std::uint32_t>(members.size()), 2);
  appendLe(end, static_cast<std::uint32_t>(central.size()), 4);
  appendLe(end, static_cast<std::uint32_t>(local.size()), 4);
  appendLe(end, 0, 2);
  return local + central + end;
}

// The game's "Data" archive of stored (unpacked) entries.
std::string dataArchive(const std::vector<Member>& members) {
  std::string head = std::string("DATAFILE\0\0", 10);
  appendLe(head, static_cast<std::uint32_t>(members.size()), 4);
  appendLe(head, 0, 4);
  std::string body;
  for (const Member& m : members) {
    appendLe(head, static_cast<std::uint32_t>(m.bytes.size()), 4);
    for (int i = 0; i < 3; ++i) appendLe(head, 0, 4);  // packed size (0: stored), two reserved words
    appendLe(head, static_cast<std::uint32_t>(m.name.size()), 4);
    head += m.name;
    appendLe(head, 0, 4);
    body += m.bytes + std::string(4, '\0');
  }
  return head + body;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string windowsLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

const char* const kGoodParticles = R"(// Effects of the foreign folder.
particle_system 99_fire
{
    material 00_glow
    particle_width 12
    particle_height 12
    quota 40
    billboard_type point

    emitter Point
    {
        emission_rate 20
        time_to_live 1.5
        direction 0 0 1
        velocity 30
    }

    affector ColourFader
    {
        red -0.4
        green -0.6
        blue -0.8
    }
}
)";

// Written for a newer Ogre: its second template asks for an affector type this one lacks.
const char* const kNewerParticles = R"(particle_system 99_mist
{
    material 00_smoke
    quota 20
    emitter Point
    {
        emission_rate 5
        time_to_live 3
    }
}

particle_system 99_rain
{
    material 00_glow
    quota 200
    emitter Box
    {
        width 200
        height 200
        depth 10
        emission_rate 50
        direction 0 0 -1
        velocity 100
    }
    affector VortexField
    {
        strength 5
    }
}
)";

// Written for another Ogre: its second overlay holds an element type this one lacks.
const char* const kNewerOverlays = R"(overlay 99_plain_hud
{
    zorder 210
    overlay_element 99_plain_hud_panel Panel
    {
        metrics_mode pixels
        left 10
        top 10
        width 100
        height 20
        material 00_panel
    }
}

overlay 99_ring_hud
{
    zorder 220
    overlay_element 99_ring_hud_ring Ring
    {
        left 0.1
    }
}
)";

const char* const kGoodMaterials = R"(material 99_good_paint
{
    technique
    {
        pass
        {
            diffuse 0.2 0.8 0.3 1
        }
    }
}
)";

// A brace that closes the pass too early and a stray word in the technique.
const char* const kBrokenMaterials = R"(material 99_broken_paint
{
    technique
    {
        pass
        {
            diffuse 1 0 0 1
        }
        }
        ambient 1 1 1
    }
}
)";

const char* const kZipMaterial = R"(material 99_zip_paint
{
    technique
    {
        pass
        {
            texture_unit
            {
                texture 99_crate.png
            }
        }
    }
}
)";

const char* const kDataMaterial = R"(material 99_data_paint
{
    technique
    {
        pass
        {
            diffuse 0.9 0.7 0.2 1
        }
    }
}
)";

const char* const kScene = R"(<?xml version="1.0" encoding="UTF-8"?>
<scene formatVersion="0.2.0">
  <nodes>
    <node name="Camera">
      <position x="0" y="-700" z="220"/>
      <rotation qx="0.62932" qy="0" qz="0" qw="0.777146"/>
      <camera name="Camera" fov="45" projectionType="perspective"><clipping near="5" far="10000"/></camera>
    </node>
    <node name="99_crate">
      <position x="-200" y="0" z="40"/>
      <entity name="99_crate" meshFile="99_old_crate.mesh"/>
    </node>
    <node name="99_green">
      <position x="-60" y="0" z="40"/>
      <scale x="0.6" y="0.6" z="0.6"/>
      <entity name="99_green" meshFile="00_box.mesh" material="99_good_paint"/>
    </node>
    <node name="99_red">
      <position x="-60" y="150" z="40"/>
      <scale x="0.6" y="0.6" z="0.6"/>
      <entity name="99_red" meshFile="00_box.mesh" material="99_broken_paint"/>
    </node>
    <node name="99_bell" type="T_ANIM_OBJ">
      <position x="80" y="0" z="0"/>
      <entity name="99_bell" meshFile="99_bell.mesh"/>
      <animations><animation skeleton="99_bell.skeleton" anim_name="swing"/></animations>
    </node>
    <node name="99_bell_copy" type="T_ANIM_OBJ">
      <position x="80" y="150" z="0"/>
      <entity name="99_bell_copy" meshFile="99_bell.mesh"/>
      <animations><animation skeleton="99_BELL.skeleton" anim_name="swing"/></animations>
    </node>
    <node name="99_twins">
      <position x="220" y="0" z="30"/>
      <scale x="0.4" y="0.4" z="0.4"/>
      <entity name="99_twin_a" meshFile="00_box.mesh"/>
      <entity name="99_twin_b" meshFile="00_box.mesh"/>
    </node>
    <node name="99_lost" type="T_ANIM_OBJ">
      <entity name="99_lost" meshFile="99_lost.mesh"/>
      <animations>
        <animation skeleton="99_bell.skeleton" anim_name="swing"/>
        <animation skeleton="00_chest_open.skeleton" anim_name="open"/>
      </animations>
    </node>
    <node name="99_stiff" type="T_ANIM_OBJ">
      <position x="220" y="150" z="30"/>
      <scale x="0.3" y="0.3" z="0.3"/>
      <entity name="99_stiff" meshFile="00_box.mesh"/>
      <animations>
        <animation skeleton="00_chest_open.skeleton" anim_name="open"/>
        <animation skeleton="00_chest_talk.skeleton" anim_name="talk"/>
      </animations>
    </node>
    <node name="99_fire">
      <position x="-200" y="0" z="90"/>
      <particleSystem name="99_fire_ps" templateName="99_fire"/>
    </node>
    <node name="99_mist">
      <position x="200" y="0" z="200"/>
      <particleSystem name="99_mist_ps" templateName="99_mist"/>
    </node>
    <node name="99_hud"><overlay name="99_plain_hud"/><overlay name="99_ring_hud"/></node>
    <node name="99_rain">
      <position x="0" y="0" z="300"/>
      <particleSystem name="99_rain_ps" templateName="99_rain"/>
    </node>
  </nodes>
</scene>
)";

}  // namespace

void writeForeignFolder(const Paths& p) {
  const std::string f = p.foreign;
  for (const char* sub : {"Media/Models", "Media/Scripts", "Media/packs"}) makeDir(f + "/" + sub);
  writeForeignGeometry(f + "/Media/Models");
  writeText(f + "/Media/Scripts/99_effects.particle", kGoodParticles);
  writeText(f + "/Media/Scripts/99_newer.particle", kNewerParticles);
  writeText(f + "/Media/Scripts/99_newer.overlay", kNewerOverlays);
  writeText(f + "/Media/Scripts/99_paints.material", kGoodMaterials);
  writeText(f + "/Media/Scripts/99_broken.material", kBrokenMaterials);
  // The zip: the crate's material and its picture.
  saveImage(f + "/99_crate.png", 32, 32, false, [](int x, int y) {
    const bool plank = (y / 8) % 2 == 0;
    return Rgba{static_cast<uint8_t>(plank ? 150 : 120), static_cast<uint8_t>(plank ? 100 : 80),
                static_cast<uint8_t>(40 + (x % 8) * 4), 255};
  });
  const std::string picture = readAll(f + "/99_crate.png");
  fs::remove(f + "/99_crate.png");
  const std::string zip = storedZip({{"99_crate.material", kZipMaterial}, {"99_crate.png", picture}});
  writeBytes(f + "/Media/packs/SkyBox.ZIP", zip.data(), zip.size());
  const std::string data = dataArchive({{"99_props.material", kDataMaterial}});
  writeBytes(f + "/Media/packs/props.dat", data.data(), data.size());

  // The kit's folders (written by the game folder's writer), then the folder's own, as written
  // on Windows.
  std::string resources = readAll(f + "/resources.cfg");
  resources += "FileSystem=media\\models\nFileSystem=MEDIA\\Scripts\n";
  resources += "Zip=media\\Packs\\skybox.zip\nData=Media\\packs\\PROPS.DAT\n";
  writeText(f + "/resources.cfg", windowsLines(resources));

  sx::Scene scene;
  if (!scene.parse(kScene)) throw std::runtime_error("the foreign scene cannot be read");
  writeText(f + "/start.scene", scene.text());
}

}  // namespace kit
