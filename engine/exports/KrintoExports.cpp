// The library's eleven C exports live beside the root object, in
// engine/exports/MKrintoSDK.cpp; engine/exports/krinto.map keeps every other
// symbol local. This unit stays so the shared library has a source of its own.
