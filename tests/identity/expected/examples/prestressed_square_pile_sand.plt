    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, KXX
    1                                                                           Line 2 : Total number of sections
    1                                                                           Line 3 : Total number of axial thrusts
  124            0.0000000E+00  3.1037874E+06                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load, Nom. Moment Cap.
  4.6660927E+01  3.7328741E+07  1.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=1
  1.0059087E+02  4.0236350E+07  2.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=2
  1.5451819E+02  4.1204849E+07  3.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=3
  2.0844150E+02  4.1688299E+07  5.0000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=4
  2.6235944E+02  4.1977511E+07  6.2500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=5
  3.1627066E+02  4.2169421E+07  7.5000000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=6
  3.7017379E+02  4.2305576E+07  8.7500000E-06                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=7
  4.2406746E+02  4.2406746E+07  1.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=8
  4.7795031E+02  4.2484472E+07  1.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=9
  5.3182097E+02  4.2545678E+07  1.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=10
  5.8567808E+02  4.2594770E+07  1.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=11
  6.3952028E+02  4.2634685E+07  1.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=12
  6.9334619E+02  4.2667458E+07  1.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=13
  7.4714985E+02  4.2694277E+07  1.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=14
  8.0089689E+02  4.2714501E+07  1.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=15
  8.5455096E+02  4.2727548E+07  2.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=16
  9.0808586E+02  4.2733452E+07  2.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=17
  9.6148260E+02  4.2732560E+07  2.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=18
  1.0064157E+03  4.2375397E+07  2.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=19
  1.0313530E+03  4.1254120E+07  2.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=20
  1.0604746E+03  4.0399034E+07  2.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=21
  1.0784062E+03  3.9214770E+07  2.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=22
  1.1018089E+03  3.8323787E+07  2.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=23
  1.1228808E+03  3.7429361E+07  3.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=24
  1.1419122E+03  3.6541192E+07  3.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=25
  1.1591811E+03  3.5667110E+07  3.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=26
  1.1762045E+03  3.4850503E+07  3.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=27
  1.1977726E+03  3.4222074E+07  3.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=28
  1.2110819E+03  3.3409155E+07  3.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=29
  1.2298623E+03  3.2796329E+07  3.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=30
  1.2298623E+03  3.1738383E+07  3.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=31
  1.2317279E+03  3.0793198E+07  4.0000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=32
  1.2474583E+03  3.0241414E+07  4.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=33
  1.2626326E+03  2.9709002E+07  4.2500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=34
  1.2772059E+03  2.9193279E+07  4.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=35
  1.2913003E+03  2.8695562E+07  4.5000000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=36
  1.3049723E+03  2.8215618E+07  4.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=37
  1.3182752E+03  2.7753162E+07  4.7500000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=38
  1.3311913E+03  2.7306489E+07  4.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=39
  1.3558868E+03  2.6456329E+07  5.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=40
  1.3793061E+03  2.5661509E+07  5.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=41
  1.4016202E+03  2.4917692E+07  5.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=42
  1.4229272E+03  2.4220037E+07  5.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=43
  1.4433219E+03  2.3564439E+07  6.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=44
  1.4628957E+03  2.2947384E+07  6.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=45
  1.4817369E+03  2.2365840E+07  6.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=46
  1.4999302E+03  2.1817166E+07  6.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=47
  1.5175568E+03  2.1299043E+07  7.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=48
  1.5346946E+03  2.0809418E+07  7.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=49
  1.5511837E+03  2.0343393E+07  7.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=50
  1.5672763E+03  1.9901921E+07  7.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=51
  1.5830584E+03  1.9483796E+07  8.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=52
  1.5982980E+03  1.9084155E+07  8.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=53
  1.6132722E+03  1.8704606E+07  8.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=54
  1.6279272E+03  1.8342841E+07  8.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=55
  1.6422207E+03  1.7996939E+07  9.1250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=56
  1.6563246E+03  1.7667462E+07  9.3750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=57
  1.6700577E+03  1.7351249E+07  9.6250000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=58
  1.6836434E+03  1.7049553E+07  9.8750000E-05                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=59
  1.6969301E+03  1.6759804E+07  1.0125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=60
  1.7100295E+03  1.6482212E+07  1.0375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=61
  1.7229767E+03  1.6216251E+07  1.0625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=62
  1.7356209E+03  1.5959732E+07  1.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=63
  1.7482462E+03  1.5714572E+07  1.1125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=64
  1.7605477E+03  1.5477343E+07  1.1375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=65
  1.7727488E+03  1.5249452E+07  1.1625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=66
  1.7849316E+03  1.5031003E+07  1.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=67
  1.7967420E+03  1.4818491E+07  1.2125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=68
  1.8085346E+03  1.4614421E+07  1.2375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=69
  1.8203094E+03  1.4418292E+07  1.2625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=70
  1.8317795E+03  1.4227414E+07  1.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=71
  1.8432052E+03  1.4043468E+07  1.3125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=72
  1.8546136E+03  1.3866270E+07  1.3375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=73
  1.8658672E+03  1.3694438E+07  1.3625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=74
  1.8769517E+03  1.3527579E+07  1.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=75
  1.8880195E+03  1.3366510E+07  1.4125000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=76
  1.8990706E+03  1.3210926E+07  1.4375000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=77
  1.9099344E+03  1.3059381E+07  1.4625000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=78
  1.9206786E+03  1.2912125E+07  1.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=79
  1.9631760E+03  1.2366463E+07  1.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=80
  2.0046676E+03  1.1879512E+07  1.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=81
  2.0451024E+03  1.1441132E+07  1.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=82
  2.0847587E+03  1.1045079E+07  1.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=83
  2.1238918E+03  1.0686248E+07  1.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=84
  2.1621302E+03  1.0357510E+07  2.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=85
  2.2000580E+03  1.0057408E+07  2.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=86
  2.2372370E+03  9.7802708E+06  2.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=87
  2.2741844E+03  9.5253797E+06  2.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=88
  2.3104829E+03  9.2883734E+06  2.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=89
  2.3464725E+03  9.0684926E+06  2.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=90
  2.3822136E+03  8.8640505E+06  2.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=91
  2.4173348E+03  8.6720532E+06  2.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=92
  2.4522254E+03  8.4925556E+06  2.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=93
  2.4868797E+03  8.3242836E+06  2.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=94
  2.5211437E+03  8.1656477E+06  3.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=95
  2.5550142E+03  8.0157308E+06  3.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=96
  2.5886446E+03  7.8742041E+06  3.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=97
  2.6220289E+03  7.7403067E+06  3.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=98
  2.6551607E+03  7.6133641E+06  3.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=99
  2.6878873E+03  7.4923689E+06  3.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=100
  2.7203015E+03  7.3770888E+06  3.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=101
  2.7524563E+03  7.2672113E+06  3.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=102
  2.7843446E+03  7.1623011E+06  3.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=103
  2.8159567E+03  7.0619604E+06  3.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=104
  2.8418008E+03  6.9524178E+06  4.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=105
  2.8628977E+03  6.8367706E+06  4.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=106
  2.8820471E+03  6.7219757E+06  4.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=107
  2.9000058E+03  6.6096999E+06  4.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=108
  2.9169322E+03  6.5001276E+06  4.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=109
  2.9329517E+03  6.3933553E+06  4.5875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=110
  2.9481654E+03  6.2894195E+06  4.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=111
  2.9626556E+03  6.1883146E+06  4.7875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=112
  2.9764896E+03  6.0900042E+06  4.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=113
  2.9895280E+03  5.9940411E+06  4.9875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=114
  3.0018346E+03  5.9004120E+06  5.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=115
  3.0136597E+03  5.8094645E+06  5.1875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=116
  3.0248238E+03  5.7207070E+06  5.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=117
  3.0355977E+03  5.6345201E+06  5.3875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=118
  3.0459452E+03  5.5506975E+06  5.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=119
  3.1000934E+03  5.0925560E+06  6.0875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=120
  3.1339020E+03  4.6862086E+06  6.6875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=121
  3.1544833E+03  4.3286220E+06  7.2875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=122
  3.1680110E+03  4.0164957E+06  7.8875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=123
  3.1765434E+03  3.7426137E+06  8.4875000E-04                                   Line 5 : Moment, EI, Curvature for Sect#=1, AxLd#=1, CurvPnt#=124
    0                                                                           Line 6 : number of output p-y curves
    1  101    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  5.9898686E-01  4.4450510E-06  2.0000000E+04 -0.0000000E+00  4.0107091E+10 Line 10(  1): nodal depth, y, M, V, p, EI
  4.8000000E+00  5.7175856E-01  9.6000000E+04  1.9980625E+04 -8.0727642E+00  4.0107091E+10 Line 10(  2): nodal depth, y, M, V, p, EI
  9.6000000E+00  5.4458540E-01  1.9181400E+05  1.9911228E+04 -2.0842841E+01  4.0107091E+10 Line 10(  3): nodal depth, y, M, V, p, EI
  1.4400000E+01  5.1752243E-01  2.8714779E+05  1.9769769E+04 -3.8098185E+01  4.2074482E+10 Line 10(  4): nodal depth, y, M, V, p, EI
  1.9200000E+01  4.9061671E-01  3.8160379E+05  1.9534783E+04 -5.9812902E+01  4.2329376E+10 Line 10(  5): nodal depth, y, M, V, p, EI
  2.4000000E+01  4.6391869E-01  4.7468170E+05  1.9190767E+04 -8.3527036E+01  4.2480252E+10 Line 10(  6): nodal depth, y, M, V, p, EI
  2.8800000E+01  4.3747812E-01  5.6583515E+05  1.8729376E+04 -1.0871924E+02  4.2577757E+10 Line 10(  7): nodal depth, y, M, V, p, EI
  3.3600000E+01  4.1134375E-01  6.5448371E+05  1.8150882E+04 -1.3232008E+02  4.2644332E+10 Line 10(  8): nodal depth, y, M, V, p, EI
  3.8400000E+01  3.8556298E-01  7.4008362E+05  1.7457019E+04 -1.5678911E+02  4.2690976E+10 Line 10(  9): nodal depth, y, M, V, p, EI
  4.3200000E+01  3.6018163E-01  8.2207110E+05  1.6645108E+04 -1.8150734E+02  4.2719852E+10 Line 10( 10): nodal depth, y, M, V, p, EI
  4.8000000E+01  3.3524364E-01  8.9987665E+05  1.5718764E+04 -2.0446919E+02  4.2732592E+10 Line 10( 11): nodal depth, y, M, V, p, EI
  5.2800000E+01  3.1079084E-01  9.7297124E+05  1.4688882E+04 -2.2464861E+02  4.2637518E+10 Line 10( 12): nodal depth, y, M, V, p, EI
  5.7600000E+01  2.8686380E-01  1.0408899E+06  1.3571278E+04 -2.4101964E+02  4.0964845E+10 Line 10( 13): nodal depth, y, M, V, p, EI
  6.2400000E+01  2.6352219E-01  1.1032555E+06  1.2387805E+04 -2.5209421E+02  3.8260015E+10 Line 10( 14): nodal depth, y, M, V, p, EI
  6.7200000E+01  2.4084496E-01  1.1598128E+06  1.1166618E+04 -2.5673359E+02  3.5636207E+10 Line 10( 15): nodal depth, y, M, V, p, EI
  7.2000000E+01  2.1891759E-01  1.2104550E+06  9.9414496E+03 -2.5375319E+02  3.3448766E+10 Line 10( 16): nodal depth, y, M, V, p, EI
  7.6800000E+01  1.9782399E-01  1.2552508E+06  8.6805147E+03 -2.7163636E+02  2.9965225E+10 Line 10( 17): nodal depth, y, M, V, p, EI
  8.1600000E+01  1.7769555E-01  1.2937880E+06  7.3359964E+03 -2.8857956E+02  2.8607218E+10 Line 10( 18): nodal depth, y, M, V, p, EI
  8.6400000E+01  1.5860911E-01  1.3256763E+06  5.9127219E+03 -3.0445151E+02  2.7495487E+10 Line 10( 19): nodal depth, y, M, V, p, EI
  9.1200000E+01  1.4063353E-01  1.3505501E+06  4.4172275E+03 -3.1867117E+02  2.6634221E+10 Line 10( 20): nodal depth, y, M, V, p, EI
  9.6000000E+01  1.2382625E-01  1.3680817E+06  2.8611132E+03 -3.2970976E+02  2.6034640E+10 Line 10( 21): nodal depth, y, M, V, p, EI
  1.0080000E+02  1.0822968E-01  1.3780168E+06  1.2573327E+03 -3.3853212E+02  2.5704850E+10 Line 10( 22): nodal depth, y, M, V, p, EI
  1.0560000E+02  9.3868273E-02  1.3801521E+06 -3.8314487E+02 -3.4500021E+02  2.5633959E+10 Line 10( 23): nodal depth, y, M, V, p, EI
  1.1040000E+02  8.0747355E-02  1.3743386E+06 -2.0487515E+03 -3.4900253E+02  2.5825460E+10 Line 10( 24): nodal depth, y, M, V, p, EI
  1.1520000E+02  6.8852543E-02  1.3604841E+06 -3.7274338E+03 -3.5044844E+02  2.6295997E+10 Line 10( 25): nodal depth, y, M, V, p, EI
  1.2000000E+02  5.8149759E-02  1.3385552E+06 -5.4067270E+03 -3.4925706E+02  2.7045481E+10 Line 10( 26): nodal depth, y, M, V, p, EI
  1.2480000E+02  4.8587288E-02  1.3085795E+06 -7.0038345E+03 -3.1620440E+02  2.8088880E+10 Line 10( 27): nodal depth, y, M, V, p, EI
  1.2960000E+02  4.0098184E-02  1.2713184E+06 -8.4167297E+03 -2.7250194E+02  2.9399023E+10 Line 10( 28): nodal depth, y, M, V, p, EI
  1.3440000E+02  3.2605411E-02  1.2277789E+06 -9.6252924E+03 -2.3106584E+02  3.2862385E+10 Line 10( 29): nodal depth, y, M, V, p, EI
  1.3920000E+02  2.5973441E-02  1.1789156E+06 -1.0639928E+04 -1.9169909E+02  3.4769002E+10 Line 10( 30): nodal depth, y, M, V, p, EI
  1.4400000E+02  2.0122691E-02  1.1256356E+06 -1.1470783E+04 -1.5449061E+02  3.7296392E+10 Line 10( 31): nodal depth, y, M, V, p, EI
  1.4880000E+02  1.4967306E-02  1.0687961E+06 -1.2128118E+04 -1.1939881E+02  3.9836079E+10 Line 10( 32): nodal depth, y, M, V, p, EI
  1.5360000E+02  1.0430081E-02  1.0092057E+06 -1.2621947E+04 -8.6363428E+01  4.2244100E+10 Line 10( 33): nodal depth, y, M, V, p, EI
  1.5840000E+02  6.4432785E-03  9.4762540E+05 -1.2961996E+04 -5.5323327E+01  4.2732782E+10 Line 10( 34): nodal depth, y, M, V, p, EI
  1.6320000E+02  2.9674020E-03  8.8477050E+05 -1.3158122E+04 -2.6395851E+01  4.2730968E+10 Line 10( 35): nodal depth, y, M, V, p, EI
  1.6800000E+02 -3.1417357E-05  8.2130743E+05 -1.3220777E+04  2.8927350E-01  4.2719664E+10 Line 10( 36): nodal depth, y, M, V, p, EI
  1.7280000E+02 -2.5872809E-03  7.5785104E+05 -1.3160952E+04  2.4637994E+01  4.2698531E+10 Line 10( 37): nodal depth, y, M, V, p, EI
  1.7760000E+02 -4.7342104E-03  6.9496229E+05 -1.2990004E+04  4.6590193E+01  4.2668324E+10 Line 10( 38): nodal depth, y, M, V, p, EI
  1.8240000E+02 -6.5058747E-03  6.3314699E+05 -1.2719505E+04  6.6117773E+01  4.2630311E+10 Line 10( 39): nodal depth, y, M, V, p, EI
  1.8720000E+02 -7.9353481E-03  5.7285504E+05 -1.2361089E+04  8.3222529E+01  4.2583909E+10 Line 10( 40): nodal depth, y, M, V, p, EI
  1.9200000E+02 -9.0548786E-03  5.1448054E+05 -1.1926314E+04  9.7933673E+01  4.2527357E+10 Line 10( 41): nodal depth, y, M, V, p, EI
  1.9680000E+02 -9.8956796E-03  4.5836243E+05 -1.1426541E+04  1.1030513E+02  4.2458299E+10 Line 10( 42): nodal depth, y, M, V, p, EI
  2.0160000E+02 -1.0487750E-02  4.0478575E+05 -1.0872818E+04  1.2041273E+02  4.2373592E+10 Line 10( 43): nodal depth, y, M, V, p, EI
  2.0640000E+02 -1.0859724E-02  3.5398338E+05 -1.0275784E+04  1.2835130E+02  4.2268951E+10 Line 10( 44): nodal depth, y, M, V, p, EI
  2.1120000E+02 -1.1038749E-02  3.0613823E+05 -9.6455845E+03  1.3423184E+02  4.2138392E+10 Line 10( 45): nodal depth, y, M, V, p, EI
  2.1600000E+02 -1.1050387E-02  2.6138577E+05 -8.9917994E+03  1.3817858E+02  4.1973318E+10 Line 10( 46): nodal depth, y, M, V, p, EI
  2.2080000E+02 -1.0918545E-02  2.1981695E+05 -8.3233880E+03  1.4032620E+02  4.1760750E+10 Line 10( 47): nodal depth, y, M, V, p, EI
  2.2560000E+02 -1.0665426E-02  1.8148125E+05 -7.6486441E+03  1.4081711E+02  4.1481120E+10 Line 10( 48): nodal depth, y, M, V, p, EI
  2.3040000E+02 -1.0311507E-02  1.4638997E+05 -6.9751657E+03  1.3979887E+02  4.1102385E+10 Line 10( 49): nodal depth, y, M, V, p, EI
  2.3520000E+02 -9.8755288E-03  1.1451966E+05 -6.3098362E+03  1.3742173E+02  4.0568665E+10 Line 10( 50): nodal depth, y, M, V, p, EI
  2.4000000E+02 -9.3745119E-03  8.5815542E+04 -5.6588169E+03  1.3383635E+02  3.9774829E+10 Line 10( 51): nodal depth, y, M, V, p, EI
  2.4480000E+02 -8.8237853E-03  6.0195015E+04 -5.0275495E+03  1.2919173E+02  3.8495351E+10 Line 10( 52): nodal depth, y, M, V, p, EI
  2.4960000E+02 -8.2370313E-03  3.7551066E+04 -4.4207693E+03  1.2363334E+02  3.7328741E+10 Line 10( 53): nodal depth, y, M, V, p, EI
  2.5440000E+02 -7.6271000E-03  1.7755630E+04 -3.8424979E+03  1.1731311E+02  3.7328741E+10 Line 10( 54): nodal depth, y, M, V, p, EI
  2.5920000E+02 -7.0062095E-03  6.6308705E+02 -3.2960068E+03  1.1039150E+02  3.7328741E+10 Line 10( 55): nodal depth, y, M, V, p, EI
  2.6400000E+02 -6.3849099E-03 -1.3886035E+04 -2.7838192E+03  1.0301998E+02  3.7328741E+10 Line 10( 56): nodal depth, y, M, V, p, EI
  2.6880000E+02 -5.7721809E-03 -2.6061578E+04 -2.3077554E+03  9.5339968E+01  3.7328741E+10 Line 10( 57): nodal depth, y, M, V, p, EI
  2.7360000E+02 -5.1755376E-03 -3.6040487E+04 -1.8689829E+03  8.7481896E+01  3.7328741E+10 Line 10( 58): nodal depth, y, M, V, p, EI
  2.7840000E+02 -4.6011392E-03 -4.4003813E+04 -1.4680713E+03  7.9564591E+01  3.7328741E+10 Line 10( 59): nodal depth, y, M, V, p, EI
  2.8320000E+02 -4.0539008E-03 -5.0133972E+04 -1.1050487E+03  7.1694855E+01  3.7680575E+10 Line 10( 60): nodal depth, y, M, V, p, EI
  2.8800000E+02 -3.5373171E-03 -5.4612281E+04 -7.7947211E+02  6.3962039E+01  3.8075957E+10 Line 10( 61): nodal depth, y, M, V, p, EI
  2.9280000E+02 -3.0537796E-03 -5.7616904E+04 -4.9050423E+02  5.6441243E+01  3.8310638E+10 Line 10( 62): nodal depth, y, M, V, p, EI
  2.9760000E+02 -2.6048929E-03 -5.9321121E+04 -2.3697197E+02  4.9197202E+01  3.8434336E+10 Line 10( 63): nodal depth, y, M, V, p, EI
  3.0240000E+02 -2.1915671E-03 -5.9891835E+04 -1.7415751E+01  4.2284554E+01  3.8474357E+10 Line 10( 64): nodal depth, y, M, V, p, EI
  3.0720000E+02 -1.8141069E-03 -5.9488312E+04  1.6986296E+02  3.5748243E+01  3.8446131E+10 Line 10( 65): nodal depth, y, M, V, p, EI
  3.1200000E+02 -1.4722969E-03 -5.8261150E+04  3.2675637E+02  2.9624009E+01  3.8358157E+10 Line 10( 66): nodal depth, y, M, V, p, EI
  3.1680000E+02 -1.1654817E-03 -5.6351451E+04  4.5530752E+02  2.3938973E+01  3.8214501E+10 Line 10( 67): nodal depth, y, M, V, p, EI
  3.2160000E+02 -8.9264147E-04 -5.3890198E+04  5.5767055E+02  1.8712287E+01  3.8016124E+10 Line 10( 68): nodal depth, y, M, V, p, EI
  3.2640000E+02 -6.5246189E-04 -5.0997814E+04  6.3607403E+02  1.3955833E+01  3.7761577E+10 Line 10( 69): nodal depth, y, M, V, p, EI
  3.3120000E+02 -4.4339832E-04 -4.7783888E+04  6.9278794E+02  9.6749640E+00  3.7447359E+10 Line 10( 70): nodal depth, y, M, V, p, EI
  3.3600000E+02 -2.6373443E-04 -4.4347050E+04  7.3009409E+02  5.8692616E+00  3.7328741E+10 Line 10( 71): nodal depth, y, M, V, p, EI
  3.4080000E+02 -1.1144238E-04 -4.0774984E+04  7.5024976E+02  2.5289342E+00  3.7328741E+10 Line 10( 72): nodal depth, y, M, V, p, EI
  3.4560000E+02  1.5682583E-05 -3.7144652E+04  7.5544844E+02 -3.6281644E-01  3.7328741E+10 Line 10( 73): nodal depth, y, M, V, p, EI
  3.5040000E+02  1.1988117E-04 -3.3522679E+04  7.4779302E+02 -2.8269400E+00  3.7328741E+10 Line 10( 74): nodal depth, y, M, V, p, EI
  3.5520000E+02  2.0338893E-04 -2.9965839E+04  7.2927786E+02 -4.8877112E+00  3.7328741E+10 Line 10( 75): nodal depth, y, M, V, p, EI
  3.6000000E+02  2.6840122E-04 -2.6521612E+04  7.0177469E+02 -6.5719440E+00  3.7328741E+10 Line 10( 76): nodal depth, y, M, V, p, EI
  3.6480000E+02  3.1704386E-04 -2.3228802E+04  6.6702222E+02 -7.9082523E+00  3.7328741E+10 Line 10( 77): nodal depth, y, M, V, p, EI
  3.6960000E+02  3.5134926E-04 -2.0118199E+04  6.2661913E+02 -8.9263656E+00  3.7328741E+10 Line 10( 78): nodal depth, y, M, V, p, EI
  3.7440000E+02  3.7323732E-04 -1.7213258E+04  5.8202026E+02 -9.6565005E+00  3.7328741E+10 Line 10( 79): nodal depth, y, M, V, p, EI
  3.7920000E+02  3.8450104E-04 -1.4530804E+04  5.3453555E+02 -1.0128795E+01  3.7328741E+10 Line 10( 80): nodal depth, y, M, V, p, EI
  3.8400000E+02  3.8679607E-04 -1.2081717E+04  4.8533171E+02 -1.0372804E+01  3.7328741E+10 Line 10( 81): nodal depth, y, M, V, p, EI
  3.8880000E+02  3.8163404E-04 -9.8716197E+03  4.3543604E+02 -1.0417058E+01  3.7328741E+10 Line 10( 82): nodal depth, y, M, V, p, EI
  3.9360000E+02  3.7037906E-04 -7.9015312E+03  3.8574226E+02 -1.0288686E+01  3.7328741E+10 Line 10( 83): nodal depth, y, M, V, p, EI
  3.9840000E+02  3.5424711E-04 -6.1684940E+03  3.3701796E+02 -1.0013102E+01  3.7328741E+10 Line 10( 84): nodal depth, y, M, V, p, EI
  4.0320000E+02  3.3430784E-04 -4.6661587E+03  2.8991353E+02 -9.6137449E+00  3.7328741E+10 Line 10( 85): nodal depth, y, M, V, p, EI
  4.0800000E+02  3.1148854E-04 -3.3853241E+03  2.4497202E+02 -9.1118828E+00  3.7328741E+10 Line 10( 86): nodal depth, y, M, V, p, EI
  4.1280000E+02  2.8657975E-04 -2.3144273E+03  2.0263997E+02 -8.5264718E+00  3.7328741E+10 Line 10( 87): nodal depth, y, M, V, p, EI
  4.1760000E+02  2.6024245E-04 -1.4399804E+03  1.6327868E+02 -7.8740650E+00  3.7328741E+10 Line 10( 88): nodal depth, y, M, V, p, EI
  4.2240000E+02  2.3301637E-04 -7.4695196E+02  1.2717587E+02 -7.1687725E+00  3.7328741E+10 Line 10( 89): nodal depth, y, M, V, p, EI
  4.2720000E+02  2.0532926E-04 -2.1909203E+02  9.4557372E+01 -6.4222697E+00  3.7328741E+10 Line 10( 90): nodal depth, y, M, V, p, EI
  4.3200000E+02  1.7750692E-04  1.6079881E+02  6.5598686E+01 -5.6438493E+00  3.7328741E+10 Line 10( 91): nodal depth, y, M, V, p, EI
  4.3680000E+02  1.4978383E-04  4.1065536E+02  4.0436207E+01 -4.8405172E+00  3.7328741E+10 Line 10( 92): nodal depth, y, M, V, p, EI
  4.4160000E+02  1.2231420E-04  5.4898639E+02  1.9177853E+01 -4.0171302E+00  3.7328741E+10 Line 10( 93): nodal depth, y, M, V, p, EI
  4.4640000E+02  9.5183416E-05  5.9476274E+02  1.9129601E+00 -3.1765751E+00  3.7328741E+10 Line 10( 94): nodal depth, y, M, V, p, EI
  4.5120000E+02  6.8419731E-05  5.6735081E+02 -1.1278791E+01 -2.3199879E+00  3.7328741E+10 Line 10( 95): nodal depth, y, M, V, p, EI
  4.5600000E+02  4.2006225E-05  4.8648635E+02 -2.0319600E+01 -1.4470159E+00  3.7328741E+10 Line 10( 96): nodal depth, y, M, V, p, EI
  4.6080000E+02  1.5892988E-05  3.7228265E+02 -2.5127132E+01 -5.5612233E-01  3.7328741E+10 Line 10( 97): nodal depth, y, M, V, p, EI
  4.6560000E+02 -9.9904690E-06  2.4526588E+02 -2.5609672E+01  3.5506395E-01  3.7328741E+10 Line 10( 98): nodal depth, y, M, V, p, EI
  4.7040000E+02 -3.5722543E-05  1.2642979E+02 -2.1663079E+01  1.2893499E+00  3.7328741E+10 Line 10( 99): nodal depth, y, M, V, p, EI
  4.7520000E+02 -6.1376583E-05  3.7300324E+01 -1.3169770E+01  2.2495288E+00  3.7328741E+10 Line 10(100): nodal depth, y, M, V, p, EI
  4.8000000E+02 -8.7007600E-05  0.0000000E+00  0.0000000E+00  3.2378753E+00  3.7328741E+10 Line 10(101): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for load case 1
  2.0000000E+04  5.9898686E-01  1.3801521E+06  2.0000000E+04 -5.6725637E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
