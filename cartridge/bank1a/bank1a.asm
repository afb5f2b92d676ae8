; Bank 1A: songs.

  bank $1A
  song_header_of_silence
