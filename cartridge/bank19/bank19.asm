; Bank 19: songs.

  bank $19
  song_header_of_silence
