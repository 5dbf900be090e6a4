#pragma once

// What a header can tell tools/typegen beyond its declarations. They cost the compiler nothing.
//
// Without any annotation, every enumeration and every class derived from HostObject is described.
// Its public members are what scripts see, and its public fields are what templates author and
// clones copy.

#ifdef SKIRMISH_TYPEGEN
#define SK_ANNOTATE(text) __attribute__((annotate(text)))
#else
#define SK_ANNOTATE(text)
#endif

/// On a struct: a value class. It must be copyable, default-constructible and have no base.
/// On a class template: its instances cross to scripts as collections that they cannot look into.
#define SK_VALUE SK_ANNOTATE("value")

/// On a class that has only static members: describe it.
#define SK_STATIC SK_ANNOTATE("static")

/// On a public member, or a whole class: for C++ only. It is neither described nor copied.
#define SK_HOST_ONLY SK_ANNOTATE("host-only")

/// A statement among the members: all that follows, up to the next access label, is SK_HOST_ONLY.
#define SK_HOST_SECTION static_assert(true, "host-only")

/// On a field that scripts do not see: templates author it, under its name less a trailing
/// underscore, and clones copy it.
/// On a plain host class: templates write its objects in place, and clones get their own copies.
#define SK_AUTHORED SK_ANNOTATE("authored")

/// On a public field: run-time state. Scripts see it; templates and clones leave it alone.
#define SK_TRANSIENT SK_ANNOTATE("transient")

/// On a method that scripts do not see: it receives the message of its name.
#define SK_HANDLER SK_ANNOTATE("handler")

/// On a class: scripts get no constructors of it, nor of any class derived from it.
#define SK_NO_CONSTRUCTORS SK_ANNOTATE("no-constructors")
