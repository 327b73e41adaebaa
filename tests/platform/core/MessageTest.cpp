// Named messages, operations and fields through the class registry.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Avisos.h"
#include "Pasos.h"
#include "platform/core/Library.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/World.h"

namespace engine {
namespace {

class Salud : public Component {
 public:
  static inline int32_t Total = 0;
  float Vida = 10;
  int32_t Golpes = 0;
  bool Viva = true;
  std::string Nombre = "sin nombre";
  Vec3 Punto;
  ObjectHandle objetivo;
  TemplateRef Copia = nullptr;

  void Dano(float d) { Vida -= d; }
  void Golpe(int32_t n) { Golpes += n; }
  void Morir(bool b) { Viva = !b; }
  void Curar() { Vida = 10; }
};

class Escudo : public Component {
 public:
  std::vector<float> recibidos;
  void Dano(float d) { recibidos.push_back(d); }
};

const bool kRegistered = [] {
  RegisterClass<Salud>("PruebaSalud", [](ClassBuilder<Salud>& c) {
    c.Message("Dano", &Salud::Dano)
        .Message("Golpe", &Salud::Golpe)
        .Message("Morir", &Salud::Morir)
        .Operation("Curar", &Salud::Curar)
        .Operation("Golpear", &Salud::Golpe)
        .Field("Vida", &Salud::Vida)
        .Field("Golpes", &Salud::Golpes)
        .Field("Viva", &Salud::Viva)
        .Field("Nombre", &Salud::Nombre)
        .Field("Punto", &Salud::Punto)
        .Field("objetivo", &Salud::objetivo)
        .Field("Copia", &Salud::Copia)
        .Field("Total", &Salud::Total);
  });
  RegisterClass<Escudo>("PruebaEscudo",
                        [](ClassBuilder<Escudo>& c) { c.Message("Dano", &Escudo::Dano); });
  return true;
}();

class MessageTest : public ::testing::Test {
 protected:
  World world;
};

// One argument, as sent, and what an int, float and bool handler receive.
struct ConversionCase {
  Value sent;
  float asFloat;
  int32_t asInt;
  bool asBool;
};

TEST_F(MessageTest, ArgumentIsConvertedToTheHandlersType) {
  const float huge = std::numeric_limits<float>::max();
  const std::vector<ConversionCase> cases = {
      {int32_t{3}, 3.0f, 3, true},
      {2.75f, 2.75f, 2, true},
      {-2.75f, -2.75f, -2, true},
      {int32_t{0}, 0.0f, 0, false},
      {Value{}, 0.0f, 0, false},
      {2147483520.0f, 2147483520.0f, 2147483520, true},
      {-2147483648.0f, -2147483648.0f, std::numeric_limits<int32_t>::min(), true},
      // No whole number of 32 bits: a handler taking one is not run (Golpes stays 0).
      {2147483648.0f, 2147483648.0f, 0, true},
      {huge, huge, 0, true},
      {-huge, -huge, 0, true},
      {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 0, true},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0, false},
  };
  caza::prueba::AvisosEsperados avisos;
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sent " << AsFloat(c.sent));
    GameObject& o = world.CreateObject("blanco");
    Salud* s = o.Add<Salud>();
    ASSERT_TRUE(o.Send("Dano", c.sent));
    ASSERT_TRUE(o.Send("Golpe", c.sent));
    ASSERT_TRUE(o.Send("Morir", c.sent));
    if (std::isnan(AsFloat(c.sent))) {
      EXPECT_TRUE(std::isnan(s->Vida));
    } else if (std::isinf(AsFloat(c.sent))) {
      EXPECT_TRUE(std::isinf(s->Vida));
    } else {
      EXPECT_FLOAT_EQ(s->Vida, 10 - c.asFloat);
    }
    EXPECT_EQ(s->Golpes, c.asInt);
    EXPECT_EQ(s->Viva, !c.asBool);
    o.Remove();
    caza::prueba::Frames(world, 1);
  }
  EXPECT_EQ(avisos.Lineas().size(), 5u);
  EXPECT_EQ(avisos.Contar("PruebaSalud: "), 5);
  EXPECT_EQ(avisos.Contar("is not a whole number within 32 bits; the call is refused"), 5);
}

TEST_F(MessageTest, MessageReachesEveryHandlerOfTheObjectEnabledOrNot) {
  GameObject& o = world.CreateObject("enemigo");
  Salud* s = o.Add<Salud>();
  Escudo* e = o.Add<Escudo>();
  s->SetEnabled(false);
  GameObject& other = world.CreateObject("otro");
  Salud* bystander = other.Add<Salud>();

  EXPECT_TRUE(o.Send("Dano", 2.5f));
  EXPECT_FLOAT_EQ(s->Vida, 7.5f);
  EXPECT_EQ(e->recibidos, std::vector<float>{2.5f});
  EXPECT_FLOAT_EQ(bystander->Vida, 10);
}

TEST_F(MessageTest, UpwardSendingVisitsEachParent) {
  GameObject& root = world.CreateObject("raiz");
  GameObject& mid = world.CreateObject("medio", &root);
  GameObject& leaf = world.CreateObject("hoja", &mid);
  Salud* top = root.Add<Salud>();
  Salud* middle = mid.Add<Salud>();
  EXPECT_TRUE(leaf.SendUpwards("Golpe", int32_t{4}));
  EXPECT_EQ(top->Golpes, 4);
  EXPECT_EQ(middle->Golpes, 4);
  caza::prueba::AvisosEsperados avisos;
  EXPECT_FALSE(leaf.Send("Golpe", int32_t{1})) << "plain sending stays on the object";
  EXPECT_EQ(middle->Golpes, 4);
  EXPECT_EQ(avisos.Contar("message Golpe sent to hoja found no handler"), 1);
}

TEST_F(MessageTest, UnknownMessageLogsALineAndChangesNothing) {
  GameObject& o = world.CreateObject("mudo");
  Salud* s = o.Add<Salud>();
  caza::prueba::AvisosEsperados avisos;
  EXPECT_FALSE(o.Send("NoExiste", int32_t{1}));
  EXPECT_EQ(avisos.Contar("message NoExiste sent to mudo found no handler"), 1);
  EXPECT_FALSE(o.SendUpwards("NoExiste", 1.0f));
  EXPECT_EQ(avisos.Contar("message NoExiste sent upwards from mudo found no handler"), 1);
  EXPECT_FLOAT_EQ(s->Vida, 10);
  EXPECT_FALSE(world.CreateObject("vacio").Send("Dano", 1.0f));
  EXPECT_EQ(avisos.Contar("message Dano sent to vacio found no handler"), 1);
}

TEST_F(MessageTest, OperationsAreInvokedByName) {
  GameObject& o = world.CreateObject("boton");
  Salud* s = o.Add<Salud>();
  s->Vida = 1;
  EXPECT_TRUE(Registry::Invoke(o, "PruebaSalud", "Curar"));
  EXPECT_FLOAT_EQ(s->Vida, 10);
  EXPECT_TRUE(Registry::Invoke(o, "", "Golpear", int32_t{2}));
  EXPECT_EQ(s->Golpes, 2);
  caza::prueba::AvisosEsperados avisos;
  EXPECT_FALSE(Registry::Invoke(o, "PruebaSalud", "Volar"));
  EXPECT_EQ(avisos.Contar("no operation PruebaSalud.Volar on boton"), 1);
  EXPECT_FALSE(Registry::Invoke(o, "PruebaEscudo", "Curar"));
  EXPECT_EQ(avisos.Contar("no operation PruebaEscudo.Curar on boton"), 1);
  EXPECT_EQ(avisos.Lineas().size(), 2u);
}

// A field, the text written to it and what it then reads as; an empty reading means the text is
// refused and the field keeps its value.
struct FieldCase {
  const char* field;
  const char* written;
  const char* reads;
};

TEST_F(MessageTest, FieldsReadAndWriteAsText) {
  Library::DefineTemplate("PruebaBala", [](GameObject&) {});
  GameObject& o = world.CreateObject("blanco");
  Salud* s = o.Add<Salud>();
  world.CreateObject("meta");
  const ClassInfo* info = Registry::Find("PruebaSalud");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(Registry::Find(*s), info);

  const std::vector<FieldCase> cases = {
      {"Vida", "2.5", "2.5"},
      {"Vida", "-0.125", "-0.125"},
      {"Vida", "abc", ""},
      {"Vida", "1.5x", ""},
      {"Vida", "inf", ""},
      {"Vida", "nan", ""},
      {"Punto", "1 -inf 3", ""},
      {"Golpes", "-7", "-7"},
      {"Golpes", "2.5", ""},
      {"Golpes", "99999999999", ""},
      {"Viva", "false", "false"},
      {"Viva", "1", "true"},
      {"Viva", "si", ""},
      {"Nombre", "dos palabras", "dos palabras"},
      {"Punto", "1 2.5 -3", "1 2.5 -3"},
      {"Punto", "1 2", ""},
      {"Punto", "1 2 3 4", ""},
      {"objetivo", "meta", "meta"},
      {"objetivo", "none", "none"},
      {"objetivo", "fantasma", ""},
      {"Copia", "PruebaBala", "PruebaBala"},
      {"Copia", "NoHay", ""},
      {"Total", "12", "12"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " <- " << c.written);
    const FieldAccess& a = info->fields.at(c.field);
    Component* target = a.classLevel ? nullptr : s;
    const std::string before = FormatField(a.read(target));
    const bool accepted = a.write(target, c.written);
    EXPECT_EQ(accepted, *c.reads != '\0');
    EXPECT_EQ(FormatField(a.read(target)), accepted ? c.reads : before);
  }
  EXPECT_EQ(Salud::Total, 12);
}

}  // namespace
}  // namespace engine
