; Bank 1B: songs.

  bank $1B
  song_header_of_silence
