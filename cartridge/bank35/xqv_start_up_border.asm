; The Super Quorvel start-up border: the lower tiles that borders 0-7 share,
; then border 0's upper tiles and map, each transfer followed by a wait of 4
; units; border 0 noted. Returns at once without an adapter.
  org $4000
xqv_upload_start_up_border:
  ldh a, (h_xqv_flag)
  and a
  ret z
  ld bc, 2
  call xqv_delay_frames
  ld hl, xqv_shared_lower_tiles
  ld de, xqv_lower_tiles_packet
  call xqv_transfer
  ld bc, 4
  call xqv_delay_frames
  ld hl, xqv_border_0_upper_tiles
  ld de, xqv_upper_tiles_packet
  call xqv_transfer
  ld bc, 4
  call xqv_delay_frames
  ld hl, xqv_border_0_map
  ld de, xqv_map_packet
  call xqv_transfer
  ld bc, 4
  call xqv_delay_frames
  xor a
  ld (w_xqv_border), a        ; 403A, its high byte, starts the next unit
  ret
