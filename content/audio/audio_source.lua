-- The source every sound of the audio manager plays on: pooled, heard at the listener.
return object { name = "AudioSource", components = { AudioSource {} } }
